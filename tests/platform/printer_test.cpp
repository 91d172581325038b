#include "platform/printer.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cerrno>
#include <csignal>
#include <filesystem>

#include "platform/conditions.h"
#include "platform/settings.h"
#include "tests/support/machine_fixture.h"

namespace platform {
namespace {

TEST(PrinterTest, FileSinkKeepsRawBytesAndAUtf8Copy) {
    hmtest::TempDir dir;
    std::unique_ptr<Printer> printer = MakeFilePrinter(dir.path() + "/printer.txt");
    EXPECT_EQ(printer->Write("Score \xCD\xCD 72\r\n"), kOk);
    EXPECT_EQ(printer->Close(), kOk);
    EXPECT_EQ(printer->Write("next job\r\n"), kOk);  // a new job appends
    EXPECT_EQ(printer->Close(), kOk);
    EXPECT_EQ(dir.Read("printer.txt"), "Score \xCD\xCD 72\r\nnext job\r\n");
    EXPECT_EQ(dir.Read("printer.utf8.txt"), "Score ══ 72\r\nnext job\r\n");
}

TEST(PrinterTest, Utf8CopyConvertsTheWholeUpperHalfAndDropsControls) {
    EXPECT_EQ(Cp437ToUtf8("\x80\x9B\xB3\xE1\xFE\xFF"), "Ç¢│ß■\u00A0");
    EXPECT_EQ(Cp437ToUtf8("a\x01\x1B\tb\r\n\f"), "a\tb\r\n\f");
}

TEST(PrinterTest, MachineTracesWhatIsPrinted) {
    hmtest::HeadlessMachine rig;
    EXPECT_EQ(rig.machine().printer().Write("Hole 1\r\n"), kOk);
    rig.machine().printer().Close();
    EXPECT_EQ(rig.machine().trace.lines().back().text, "printer Hole 1\\r\\n");
    EXPECT_EQ(rig.home().Read("printer.txt"), "Hole 1\r\n");
}

TEST(PrinterTest, SinkFailuresArriveAsPrinterConditions) {
    hmtest::TempDir dir;
    // The folder of the sink is missing: the printer is not attached.
    EXPECT_EQ(MakeFilePrinter(dir.path() + "/none/printer.txt")->Write("x"), kDeviceFault);
    // The sink is a folder: it refuses us.
    EXPECT_EQ(MakeFilePrinter(dir.path())->Write("x"), kDeviceUnavailable);
    EXPECT_EQ(MakeFilePrinter("")->Write("x"), kDeviceUnavailable);
    // The sink fills up (here the file-size limit): out of paper.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved;
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    small.rlim_cur = 100;
    std::unique_ptr<Printer> full = MakeFilePrinter(dir.path() + "/full.txt");
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    int condition = full->Write(std::string(500, 'x'));
    setrlimit(RLIMIT_FSIZE, &saved);
    EXPECT_EQ(condition, kOutOfPaper);
    // A command that goes away before it has read the job.
    std::unique_ptr<Printer> gone = MakeCommandPrinter("exit 0");
    EXPECT_EQ(gone->Write(std::string(1 << 20, 'x')), kDeviceFault);
    // Every mapping of a host failure.
    struct Case {
        int error;
        bool opening;
        int condition;
    };
    const Case cases[] = {
        {ENOENT, true, kDeviceFault},       {EACCES, true, kDeviceUnavailable},
        {EROFS, true, kDeviceUnavailable},  {ENOSPC, true, kOutOfPaper},
        {EAGAIN, true, kDeviceTimeout},     {EIO, true, kDeviceIoError},
        {ENOSPC, false, kOutOfPaper},       {EDQUOT, false, kOutOfPaper},
        {ETIMEDOUT, false, kDeviceTimeout}, {EPIPE, false, kDeviceFault},
        {EIO, false, kDeviceIoError},       {EPERM, false, kDeviceUnavailable},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PrinterFailure(c.error, c.opening), c.condition) << c.error << " " << c.opening;
    }
}

// A job ends with the condition of the command that took it. A short job usually fits in the
// pipe and the close reports it, but a command that dies at once may already be gone when the
// job is written: either way the first failure names it, and nothing after it fails again.
TEST(PrinterTest, ACommandThatFailsFailsTheJob) {
    struct Case {
        const char* command;
        size_t jobSize;
        int condition;
    };
    const Case cases[] = {
        {"nosuchcmd_xyz", 10, kDeviceUnavailable},
        {"cat >/dev/null; exit 3", 10, kDeviceFault},
        {"cat >/dev/null; kill -9 $$", 10, kDeviceFault},
        {"cat >/dev/null; exit 0", 10, kOk},
        // A job larger than the pipe finds the command gone while it is written.
        {"nosuchcmd_xyz", 1 << 20, kDeviceUnavailable},
        {"exit 3", 1 << 20, kDeviceFault},
    };
    for (const Case& c : cases) {
        std::unique_ptr<Printer> printer = MakeCommandPrinter(c.command);
        const int written = printer->Write(std::string(c.jobSize, 'x'));
        const int closed = printer->Close();
        EXPECT_EQ(written != kOk ? written : closed, c.condition) << c.command;
        if (written != kOk) {
            EXPECT_EQ(closed, kOk) << c.command << ": reported once";
        }
    }
}

// A command that never reads, or never ends, times the printer out instead of hanging it.
TEST(PrinterTest, ACommandThatStallsTimesOut) {
    std::unique_ptr<Printer> deaf = MakeCommandPrinter("sleep 30", 200);
    EXPECT_EQ(deaf->Write(std::string(1 << 20, 'x')), kDeviceTimeout);
    EXPECT_EQ(deaf->Close(), kOk);  // the job has ended with the timeout
    std::unique_ptr<Printer> endless = MakeCommandPrinter("cat >/dev/null; sleep 30", 200);
    EXPECT_EQ(endless->Write("x"), kOk);
    EXPECT_EQ(endless->Close(), kDeviceTimeout);
    // A command that is slow to start reading is no timeout.
    hmtest::TempDir dir;
    std::unique_ptr<Printer> slow =
        MakeCommandPrinter("sleep 0.5; cat > '" + dir.path() + "/job.txt'", 5000);
    EXPECT_EQ(slow->Write(std::string(1 << 20, 'y')), kOk);
    EXPECT_EQ(slow->Close(), kOk);
    EXPECT_EQ(dir.Read("job.txt").size(), size_t{1} << 20);
}

TEST(PrinterTest, CommandSinkGetsTheJob) {
    hmtest::TempDir dir;
    Settings settings = DefaultSettings(dir.path());
    settings.printerCommand = "cat > '" + dir.path() + "/job.txt'";
    std::unique_ptr<Printer> printer = MakePrinter(settings);
    EXPECT_EQ(printer->Write("Hollowmere\r\n"), kOk);
    EXPECT_EQ(printer->Close(), kOk);  // the job ends when the command has read it all
    EXPECT_EQ(printer->Close(), kOk);  // no job open
    EXPECT_EQ(dir.Read("job.txt"), "Hollowmere\r\n");
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

// A job ends when the program closes the port, or when the printer has been idle for a while.
TEST(PrinterTest, AnIdlePrinterEndsItsJob) {
    hmtest::HeadlessMachine rig;
    std::string job = rig.home().path() + "/jobs.txt";
    Machine m(rig.backend(), DefaultSettings(rig.home().path()),
              MakeCommandPrinter("cat >> '" + job + "'; echo '|end' >> '" + job + "'"));
    EXPECT_EQ(m.printer().Write("one"), kOk);
    m.backend.Spend(5 * 1000000);
    EXPECT_EQ(m.printer().Write("two"), kOk);
    m.backend.Spend(31 * 1000000);
    EXPECT_EQ(m.printer().Write("three"), kOk);
    EXPECT_EQ(m.printer().Close(), kOk);
    EXPECT_EQ(rig.home().Read("jobs.txt"), "onetwo|end\nthree|end\n");
}

// A job that the idle time ends and the command fails: the next write reports it and is not
// sent, so the program can print again into a fresh job.
TEST(PrinterTest, AFailedIdleJobIsReportedByTheNextWrite) {
    hmtest::HeadlessMachine rig;
    std::string job = rig.home().path() + "/jobs.txt";
    Machine m(rig.backend(), DefaultSettings(rig.home().path()),
              MakeCommandPrinter("cat >> '" + job + "'; exit 3"));
    EXPECT_EQ(m.printer().Write("one"), kOk);
    m.backend.Spend(31 * 1000000);
    EXPECT_EQ(m.printer().Write("two"), kDeviceFault);
    EXPECT_EQ(m.printer().Write("three"), kOk);
    EXPECT_EQ(m.printer().Close(), kDeviceFault);
    EXPECT_EQ(rig.home().Read("jobs.txt"), "onethree");
}

}  // namespace
}  // namespace platform
