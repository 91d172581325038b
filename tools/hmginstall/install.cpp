#include "tools/hmginstall/install.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>
#include <system_error>

#include "platform/disk.h"
#include "platform/settings.h"
#include "tools/hmginstall/retag.h"

namespace hmginstall {
namespace {

namespace fs = std::filesystem;

constexpr const char* kPictures[] = {"page1", "nclubs", "nclub1"};

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The names in a folder, lower-cased: the game finds its files whatever their case.
std::set<std::string> NamesIn(const fs::path& folder) {
    std::set<std::string> names;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        names.insert(Lower(entry.path().filename().string()));
    }
    return names;
}

// A folder under parent whose name matches in any case, or parent/name when there is none.
fs::path FolderIn(const fs::path& parent, const std::string& name) {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(parent, ec)) {
        if (entry.is_directory(ec) && Lower(entry.path().filename().string()) == Lower(name)) {
            return entry.path();
        }
    }
    return parent / name;
}

bool MakeFolder(const fs::path& folder, std::string& error) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        error = "cannot make " + folder.string() + ": " + ec.message();
        return false;
    }
    return true;
}

// Copies the files of from/ that to/ lacks (by name, in any case; `only` limits them by
// lower-cased name when not empty). The lower-cased names copied go into `copied`.
bool CopyMissing(const fs::path& from, const fs::path& to, const std::set<std::string>& only,
                 InstallResult& result, std::set<std::string>& copied, std::string& error) {
    const std::set<std::string> present = NamesIn(to);
    std::error_code ec;
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(from, ec)) {
        if (entry.is_regular_file(ec)) files.push_back(entry.path());
    }
    if (ec) {
        error = "cannot read " + from.string() + ": " + ec.message();
        return false;
    }
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        const std::string name = Lower(file.filename().string());
        if (!only.empty() && !only.count(name)) continue;
        if (present.count(name)) {
            ++result.kept;
            continue;
        }
        if (!fs::copy_file(file, to / file.filename(), ec)) {
            error = "cannot write " + (to / file.filename()).string() + ": " + ec.message();
            return false;
        }
        copied.insert(name);
        ++result.written;
    }
    return true;
}

std::set<std::string> PictureFileNames() {
    std::set<std::string> names;
    for (const char* name : kPictures) {
        for (char plane = '0'; plane <= '3'; ++plane)
            names.insert(std::string(name) + plane + ".gra");
    }
    return names;
}

bool HasPictures(const fs::path& folder) {
    const std::set<std::string> names = NamesIn(folder);
    return std::ranges::all_of(PictureFileNames(),
                               [&](const std::string& n) { return names.count(n) != 0; });
}

const platform::DriveMap* HardDrive(const platform::Settings& settings, char letter) {
    for (const platform::DriveMap& drive : settings.drives) {
        if (!drive.floppy && drive.letter == letter) return &drive;
    }
    return nullptr;
}

// The hard drive whose folder holds \hmgolf, or 0.
char InstalledDrive(const platform::Settings& settings) {
    for (const platform::DriveMap& drive : settings.drives) {
        std::error_code ec;
        if (!drive.floppy && fs::is_directory(FolderIn(drive.hostPath, "hmgolf"), ec)) {
            return drive.letter;
        }
    }
    return 0;
}

std::string DriveFolder(const fs::path& home, char letter) {
    return (home / (std::string("drive_") +
                    static_cast<char>(std::tolower(static_cast<unsigned char>(letter)))))
        .string();
}

// The settings get the install drive: it takes the place of the default hard drive C.
void MapInstallDrive(platform::Settings& settings, const fs::path& home, char letter) {
    if (HardDrive(settings, letter)) return;
    for (platform::DriveMap& drive : settings.drives) {
        if (!drive.floppy && drive.letter == 'C') {
            drive.letter = letter;
            drive.hostPath = DriveFolder(home, letter);
            return;
        }
    }
    platform::DriveMap drive{};
    drive.letter = letter;
    drive.hostPath = DriveFolder(home, letter);
    settings.drives.push_back(drive);
}

InstallResult Fail(InstallResult result, std::string message) {
    result.outcome = InstallOutcome::Failed;
    result.message = std::move(message);
    return result;
}

}  // namespace

InstallResult Install(const InstallOptions& options) {
    InstallResult result;
    const fs::path home = options.home;
    std::error_code ec;
    if (options.drive < 'C' || options.drive > 'Z') {
        return Fail(result, "A and B are the floppy drives; choose C to Z");
    }
    const fs::path image = options.imageDir;
    if (!fs::is_directory(image, ec) || !fs::is_directory(image / "d", ec)) {
        return Fail(result, "the installation image is missing (" + image.string() + ")");
    }

    const bool hasSettings = fs::exists(home / "hollowmere.ini", ec);
    platform::Settings settings = platform::DefaultSettings(options.home);
    std::string error;
    if (hasSettings && !platform::LoadSettings(options.home, settings, error)) {
        return Fail(result, error);
    }
    const char installedOn = InstalledDrive(settings);
    if (installedOn != 0 && !options.repair) {
        result.outcome = InstallOutcome::AlreadyInstalled;
        result.message = "Hollowmere is already installed in " + home.string() +
                         ": nothing was changed (--repair puts back missing files).";
        return result;
    }

    const char letter = installedOn != 0 ? installedOn : options.drive;
    if (installedOn != 0 && options.driveGiven && options.drive != installedOn) {
        result.warnings.push_back(std::string("the home is installed on drive ") + installedOn +
                                  ": it was repaired there");
    }
    MapInstallDrive(settings, home, letter);
    const fs::path driveRoot = HardDrive(settings, letter)->hostPath;
    const fs::path hmgolf = FolderIn(driveRoot, "hmgolf");
    const fs::path data = FolderIn(hmgolf, "d");
    bool ok = MakeFolder(data, error) && MakeFolder(FolderIn(hmgolf, "g"), error) &&
              MakeFolder(FolderIn(hmgolf, "r"), error);
    for (const platform::DriveMap& drive : settings.drives) {
        if (ok && drive.floppy) ok = MakeFolder(drive.hostPath, error);
    }
    std::set<std::string> copied, copiedData;
    ok = ok && CopyMissing(image, hmgolf, {}, result, copied, error) &&
         CopyMissing(image / "d", data, {}, result, copiedData, error);
    const fs::path pictures = options.pictureDir;
    const bool havePictures = HasPictures(pictures);
    if (ok && havePictures) {
        ok = CopyMissing(pictures, hmgolf, PictureFileNames(), result, copied, error);
    }
    // Files of the image name drive C; a home on another drive gets its own letter in them.
    if (ok && letter != 'C') {
        platform::Disk disk({*HardDrive(settings, letter)}, letter);
        ok = RetagInstallation(disk, letter, copied, error);
    }
    if (ok && !hasSettings) {
        ok = platform::SaveSettings(settings, error);
        if (ok) ++result.written;
    }
    if (!ok) return Fail(result, error);
    if (!havePictures) {
        result.warnings.push_back("the pictures have not been drawn (" + pictures.string() +
                                  "); build the hm_pictures target");
    }
    if (installedOn != 0) {
        result.outcome = InstallOutcome::Repaired;
        result.message = "Repaired " + home.string() + ": " + std::to_string(result.written) +
                         " file(s) put back, " + std::to_string(result.kept) +
                         " kept as they were.";
    } else {
        result.outcome = InstallOutcome::Installed;
        result.message = "Installed Hollowmere in " + home.string() + " (drive " + letter + ": " +
                         driveRoot.string() + ", " + std::to_string(result.written) + " files).";
    }
    return result;
}

}  // namespace hmginstall
