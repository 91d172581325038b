// Whole set-ups played on a fresh installation. Each folder of sequence_scenarios holds the key
// script (keys.txt, "#" lines are comments) and, under expected/, the files of C:\hmgolf as they
// must be afterwards: byte for byte, except NAME.fields, whose "Field = value" lines must all
// appear in the layout listing of NAME.GDT.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "clubhouse/core/hmg75.h"
#include "shared/layouts/catalog.h"
#include "tests/support/machine_fixture.h"
#include "tools/hmginstall/install.h"

namespace {

namespace fs = std::filesystem;

std::string HostFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string Script(const fs::path& keys) {
    std::istringstream lines(HostFile(keys));
    std::string line, script;
    while (std::getline(lines, line)) {
        if (!line.empty() && line[0] != '#') script += line + " ";
    }
    return script;
}

// A home laid out by the installer, the machine in C:\hmgolf as the launcher leaves it.
hmtest::MachineSetup Installed(const std::string& script) {
    hmtest::MachineSetup setup = hmtest::BuildTreeSetup("setup-homes", script, "12:00:00");
    setup.hostSettings = true;
    setup.startDir = "C:\\hmgolf";
    setup.prepare = [](const std::string& home) {
        hmginstall::InstallOptions install;
        install.home = home;
        install.imageDir = std::string(HM_SOURCE_DIR) + "/data/hmgolf";
        install.pictureDir = std::string(HM_BINARY_DIR) + "/data";
        const hmginstall::InstallResult installed = hmginstall::Install(install);
        if (installed.outcome != hmginstall::InstallOutcome::Installed) {
            throw std::runtime_error("hmginstall: " + installed.message);
        }
    };
    return setup;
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
        const std::string name = folder.path().filename().string();
        hmtest::HeadlessMachine home(Installed(Script(folder.path() / "keys.txt")));
        EXPECT_TRUE(home.Run(Hmg75).scriptEnded) << name;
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
