#pragma once
// A headless machine with a fresh installation folder for the clubhouse core tests: drive C in
// a new folder of the build tree with \hmgolf, \hmgolf\d and \hmgolf\g, current dir C:\hmgolf.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/headless/headless_backend.h"
#include "platform/machine.h"

namespace core_test {

// How a program run ended.
struct Outcome {
    bool scriptEnded = false;  // waited for a key after the script ran out
    bool exited = false;       // unwound by ProgramExit
    std::string next;          // the program it started
    int status = 0;
};

class Rig {
  public:
    // extraDrives: letters of further hard drives, each a fresh folder with \hmgolf.
    explicit Rig(std::string_view script = "", std::string_view time = "12:00:00",
                 std::string_view extraDrives = "");
    ~Rig();

    platform::Machine& m() { return *machine_; }
    // Host files by DOS path ("C:\hmgolf\d\x.sts", or relative to C:\hmgolf).
    void Put(std::string_view dosPath, std::string_view contents);
    std::string Get(std::string_view dosPath) const;  // "<missing>" when it does not exist
    bool Has(std::string_view dosPath) const;

    // drives.drv for drive C (locks off), a STARTUP.SDT of one player and START.SDT.
    void Install(bool resumePending = false, std::string_view resumeRound = "current");

    // Runs a program entry on the machine until it ends or the script runs out.
    Outcome Run(int (*entry)(platform::Machine&, const std::vector<std::string>&));

    std::string Screen() const;  // all 25 rows
    std::string Row(int row) const;
    int Tones(double frequency) const;

  private:
    std::string home_, driveC_;
    std::unique_ptr<platform::headless::HeadlessBackend> backend_;
    std::unique_ptr<platform::Machine> machine_;
};

}  // namespace core_test
