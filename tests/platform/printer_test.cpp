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
    printer->Close();
    EXPECT_EQ(printer->Write("next job\r\n"), kOk);  // a new job appends
    printer->Close();
    EXPECT_EQ(dir.Read("printer.txt"), "Score \xCD\xCD 72\r\nnext job\r\n");
    EXPECT_EQ(dir.Read("printer.utf8.txt"), "Score ══ 72\r\nnext job\r\n");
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

TEST(PrinterTest, CommandSinkGetsTheJob) {
    hmtest::TempDir dir;
    Settings settings = DefaultSettings(dir.path());
    settings.printerCommand = "cat > '" + dir.path() + "/job.txt'";
    std::unique_ptr<Printer> printer = MakePrinter(settings);
    EXPECT_EQ(printer->Write("Hollowmere\r\n"), kOk);
    printer->Close();  // the job ends when the command has read it all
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
    m.printer().Close();
    EXPECT_EQ(rig.home().Read("jobs.txt"), "onetwo|end\nthree|end\n");
}

}  // namespace
}  // namespace platform
