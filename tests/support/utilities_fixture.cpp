#include "tests/support/utilities_fixture.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

namespace utilities_test {

namespace fs = std::filesystem;

namespace {

uint64_t BytesBelow(const fs::path& folder) {
    uint64_t bytes = 0;
    for (const auto& e : fs::recursive_directory_iterator(folder)) {
        if (e.is_regular_file())
            bytes += (e.file_size() + 511) / 512 * 512;
        else if (e.is_directory())
            bytes += 512;
    }
    return bytes;
}

}  // namespace

Home::Home(const hmtest::MachineSetup& setup) : HeadlessMachine(setup) {
    session.round.InstallDrive = "C";
    session.install.InstallDrive = "C";
}

Outcome Home::Call(const std::function<void(platform::Machine&, clubhouse::Session&)>& utility) {
    return Run([&](platform::Machine& machine, const std::vector<std::string>&) {
        utility(machine, session);
        return 0;
    });
}

std::string Home::Text(int row, int column, int count) const {
    return platform::ReadText(m().screen, row, column, count);
}

platform::CellColours Home::Colours(int row, int column) const {
    return platform::ReadCellColours(m().screen, row, column);
}

std::vector<std::string> Home::Files(std::string_view folder) const {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(fs::path(home().path()) / folder, ec)) {
        if (!e.is_directory()) names.push_back(e.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> Home::Tree(std::string_view folder) const {
    const fs::path root = fs::path(home().path()) / folder;
    std::vector<std::string> names;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::end(it);
         it.increment(ec)) {
        const bool folderEntry = it->is_directory() && !it->is_symlink();
        names.push_back(it->path().lexically_relative(root).generic_string() +
                        (folderEntry ? "/" : ""));
    }
    std::sort(names.begin(), names.end());
    return names;
}

void Home::SetFloppy(char letter, platform::FloppyState state, uint64_t capacity) {
    platform::DriveMap* drive = m().disk.Drive(letter);
    if (!drive) throw std::runtime_error("no drive " + std::string(1, letter));
    drive->state = state;
    drive->capacity = capacity;
}

void Home::LimitFreeSpace(char letter, uint64_t freeBytes) {
    platform::DriveMap* drive = m().disk.Drive(letter);
    if (!drive) throw std::runtime_error("no drive " + std::string(1, letter));
    drive->floppy = true;
    drive->capacity = BytesBelow(drive->hostPath) + freeBytes;
}

std::vector<std::string> HoleFiles(int first) {
    std::vector<std::string> files;
    for (int n = first; n < first + 18; ++n) {
        const std::string d = std::to_string(n);
        files.push_back("lz" + d + ".dat");
        files.push_back("ld" + d + ".dat");
        files.push_back("h" + d + "pt.dat");
    }
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace utilities_test
