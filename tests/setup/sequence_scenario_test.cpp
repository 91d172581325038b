// Whole set-ups played on a fresh installation. Each folder of sequence_scenarios holds the key
// script (keys.txt, "#" lines are comments; "shot:NAME.png" writes the shot NAME) and, under
// expected/, the files of C:\hmgolf as they must be afterwards: byte for byte, except NAME.fields,
// whose "Field = value" lines must all appear in the layout listing of NAME.GDT. Optional:
// shots/NAME.txt, the expectations of shot NAME (as menus_test::CheckShot reads them), and
// trace.txt, lines "COUNT TEXT": so many trace lines match TEXT, where a "*" stands for anything.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "clubhouse/core/hmg75.h"
#include "shared/layouts/catalog.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/machine_fixture.h"
#include "tests/support/menus_fixture.h"

namespace {

namespace fs = std::filesystem;

std::string HostFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The key script, its shots written into the folder `shots`.
std::string Script(const fs::path& keys, const std::string& shots) {
    std::istringstream lines(HostFile(keys));
    std::string line, script;
    while (std::getline(lines, line)) {
        if (line.empty() || line[0] == '#') continue;
        for (size_t at = line.find("shot:"); at != std::string::npos; at = line.find("shot:", at)) {
            at += 5;
            if (at == 5 || line[at - 6] == ' ') line.insert(at, shots + "/");
        }
        script += line + " ";
    }
    return script;
}

// Does the text match the pattern, whose one "*" (if any) stands for anything?
bool Matches(const std::string& text, const std::string& pattern) {
    const size_t star = pattern.find('*');
    if (star == std::string::npos) return text == pattern;
    const std::string head = pattern.substr(0, star), tail = pattern.substr(star + 1);
    return text.size() >= head.size() + tail.size() && text.starts_with(head) &&
           text.ends_with(tail);
}

void CheckShots(const fs::path& folder, const std::string& shots, const std::string& name) {
    if (!fs::is_directory(folder / "shots")) return;
    for (const fs::directory_entry& file : fs::directory_iterator(folder / "shots")) {
        const std::string shot = file.path().stem().string();
        platform::Screen screen;
        std::string error;
        if (!menus_test::ReadShot(shots + "/" + shot + ".png", screen, error)) {
            ADD_FAILURE() << name << ": " << error;
            continue;
        }
        for (const std::string& failure : menus_test::CheckShot(screen, HostFile(file.path()))) {
            ADD_FAILURE() << name << ": shot " << shot << ": " << failure;
        }
    }
}

void CheckTrace(const fs::path& folder, const platform::Trace& trace, const std::string& name) {
    std::istringstream lines(HostFile(folder / "trace.txt"));
    std::string line;
    while (std::getline(lines, line)) {
        if (line.empty()) continue;
        const size_t blank = line.find(' ');
        const std::string pattern = line.substr(blank + 1);
        long count = 0;
        for (const platform::TraceLine& traced : trace.lines())
            count += Matches(traced.text, pattern);
        EXPECT_EQ(count, std::stol(line.substr(0, blank))) << name << ": trace lines " << pattern;
    }
}

int Hmg75(platform::Machine& m, const std::vector<std::string>& args) {
    return clubhouse::Hmg75(m, args);
}

// The DOS path of a file below expected/.
std::string DosPath(const fs::path& relative) {
    std::string path = "C:\\hmgolf";
    for (const fs::path& part : relative) path += "\\" + part.string();
    return path;
}

TEST(SetupScenarios, FilesAfterAWholeSetUp) {
    const fs::path root = fs::path(HM_SOURCE_DIR) / "tests/setup/sequence_scenarios";
    int cases = 0;
    for (const fs::directory_entry& folder : fs::directory_iterator(root)) {
        if (!folder.is_directory()) continue;
        const std::string name = folder.path().filename().string();
        const hmtest::TempDir shots;
        engine_test::InstalledHome home(Script(folder.path() / "keys.txt", shots.path()));
        EXPECT_TRUE(home.Run(Hmg75).scriptEnded) << name;
        CheckShots(folder.path(), shots.path(), name);
        CheckTrace(folder.path(), home.m().trace, name);
        const fs::path expected = folder.path() / "expected";
        for (const fs::directory_entry& file : fs::recursive_directory_iterator(expected)) {
            if (!file.is_regular_file()) continue;
            const fs::path relative = fs::relative(file.path(), expected);
            const std::string want = HostFile(file.path());
            if (relative.extension() != ".fields") {
                EXPECT_EQ(home.Get(DosPath(relative)), want) << name << ": " << relative;
                continue;
            }
            fs::path saved = relative;
            saved.replace_extension(".GDT");
            record::ReadReport report;
            std::string listing;
            report.listing = &listing;
            EXPECT_EQ(layouts::ReadByLayout("saved_round_gdt", home.Get(DosPath(saved)), report), 0)
                << name << ": " << saved;
            std::istringstream lines(want);
            std::string line;
            while (std::getline(lines, line)) {
                EXPECT_NE(("\n" + listing).find("\n" + line + "\n"), std::string::npos)
                    << name << ": " << saved << " lacks " << line;
            }
        }
        ++cases;
    }
    EXPECT_GE(cases, 1);
}

}  // namespace
