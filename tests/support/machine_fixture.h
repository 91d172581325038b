#pragma once
// Test helpers: a temporary home and a headless machine on it, driven by a key script.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/headless/headless_backend.h"
#include "platform/machine.h"

namespace hmtest {

// A fresh folder, removed with everything in it. It is made in `parent` (made when missing),
// or in the system's temporary folder when that is empty.
class TempDir {
  public:
    explicit TempDir(const std::string& parent = "");
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }
    // Writes a file below the folder (making its folders); returns its host path.
    std::string Write(const std::string& relative, const std::string& contents) const;
    std::string Read(const std::string& relative) const;  // empty when missing

  private:
    std::string path_;
};

// How the machine of a HeadlessMachine is set up.
struct MachineSetup {
    std::string script;             // key-script words
    std::string time = "12:00:00";  // the time of day it starts at, "HH:MM:SS"
    std::string homeIn;             // the folder the home is made in; empty: the system's
    // The drives. Host settings: those of the home as the host reads them (the defaults, with
    // floppies A and B, then hollowmere.ini). Otherwise drive C alone (home/drive_c) and the
    // extra drives. Every drive's folder is made.
    bool hostSettings = false;
    bool printer = false;              // a printer as the settings say; else none attached
    std::string extraDrives;           // letters of further hard drives, home/drive_X\hmgolf
    std::vector<std::string> folders;  // folders to make on drive C ("hmgolf/d")
    std::string startDir;              // the current directory at the start; empty: the root
    // Runs on the home before the settings are read and the machine is made (an installation).
    std::function<void(const std::string& home)> prepare;
    bool endInDelay = false;  // the run also ends at a fixed delay once the script is spent
};

// A setup of drive C alone whose home is made in the build tree's folder `folder`.
MachineSetup BuildTreeSetup(std::string_view folder, std::string_view script,
                            std::string_view time);

// How a program run ended.
struct Outcome {
    bool scriptEnded = false;  // it waited for a key after the script ran out
    bool exited = false;       // it unwound by ProgramExit
    std::string next;          // the program it started in its place
    int status = 0;            // what it returned or ended with
};

// A program entry, or any piece of a program run as one.
using ProgramEntry = std::function<int(platform::Machine&, const std::vector<std::string>&)>;

// A home in a TempDir and a headless machine on it whose keys come from the script. A bad
// script or time throws std::invalid_argument, a home that cannot be made std::runtime_error.
class HeadlessMachine {
  public:
    // The platform tests' machine: host settings with the printer, in the system's temporary
    // folder.
    explicit HeadlessMachine(const std::string& script = "", const std::string& time = "12:00:00");
    explicit HeadlessMachine(const MachineSetup& setup);
    HeadlessMachine(const HeadlessMachine&) = delete;
    HeadlessMachine& operator=(const HeadlessMachine&) = delete;

    platform::Machine& machine() { return *machine_; }
    platform::Machine& m() { return *machine_; }
    const platform::Machine& m() const { return *machine_; }
    platform::headless::HeadlessBackend& backend() { return *backend_; }
    const TempDir& home() const { return home_; }
    std::string driveC() const;  // the host folder of drive C

    // Runs a program entry on the machine until it ends or the script runs out.
    Outcome Run(ProgramEntry entry);

    // Files by DOS path ("C:\hmgolf\d\Ann.sts", or relative to the current directory).
    void Put(std::string_view dosPath, std::string_view contents);
    std::string Get(std::string_view dosPath) const;  // "<missing>" when it does not exist
    bool Has(std::string_view dosPath) const;

    std::string Screen() const;  // all 25 text rows

  private:
    TempDir home_;
    std::unique_ptr<platform::headless::HeadlessBackend> backend_;
    std::unique_ptr<platform::Machine> machine_;
};

// The tones of a trace at the given frequency.
std::vector<platform::TraceLine> TonesAt(const platform::Trace& trace, double frequency);

}  // namespace hmtest
