#pragma once
// A freshly installed home (hmginstall's own routine, the image of the source tree and the
// pictures of the build) and one headless machine on it, for the play engine's tests. Programs
// run on the machine in turn; the key script runs on across them.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/headless/headless_backend.h"
#include "platform/machine.h"

namespace engine_test {

// How a program run ended.
struct Outcome {
    bool scriptEnded = false;  // it waited for a key after the script ran out
    bool exited = false;       // it unwound by ProgramExit
    std::string next;          // the program it started in its place
};

class InstalledHome {
  public:
    explicit InstalledHome(std::string_view script = "", std::string_view time = "12:00:00");
    ~InstalledHome();
    InstalledHome(const InstalledHome&) = delete;
    InstalledHome& operator=(const InstalledHome&) = delete;

    platform::Machine& m() { return *machine_; }
    const std::string& home() const { return home_; }

    Outcome Run(int (*entry)(platform::Machine&, const std::vector<std::string>&));

    // Files by DOS path ("C:\hmgolf\d\Ann.sts", or relative to C:\hmgolf).
    void Put(std::string_view dosPath, std::string_view contents);
    std::string Get(std::string_view dosPath) const;  // "<missing>" when it does not exist
    bool Has(std::string_view dosPath) const;

    // Every file of drive C that has a layout, read by it: a line per file that does not read
    // whole or has items after its last field (empty when all pass). Hole files are read by the
    // engine's own layouts; pictures and files of no layout are passed over.
    std::vector<std::string> LayoutFailures() const;

    std::string Screen() const;  // all 25 text rows

  private:
    std::string home_;
    std::unique_ptr<platform::headless::HeadlessBackend> backend_;
    std::unique_ptr<platform::Machine> machine_;
};

// The layout check of one file's contents by its name: empty when it reads whole, else why not.
std::string CheckByLayout(std::string_view fileName, std::string_view contents);

}  // namespace engine_test
