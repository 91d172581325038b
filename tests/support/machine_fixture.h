#pragma once
// Test helpers: a temporary home and a headless machine on it, driven by a key script.
#include <memory>
#include <string>

#include "platform/headless/headless_backend.h"
#include "platform/machine.h"

namespace hmtest {

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempDir {
public:
    TempDir();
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

// A home in a TempDir with drive_c, floppy_a and floppy_b, default settings, and a headless
// machine whose keys come from the script (a bad script fails the test).
class HeadlessMachine {
public:
    explicit HeadlessMachine(const std::string& script = "", const std::string& time = "12:00:00");
    platform::Machine& machine() { return *machine_; }
    platform::headless::HeadlessBackend& backend() { return *backend_; }
    const TempDir& home() const { return home_; }

private:
    TempDir home_;
    std::unique_ptr<platform::headless::HeadlessBackend> backend_;
    std::unique_ptr<platform::Machine> machine_;
};

}  // namespace hmtest
