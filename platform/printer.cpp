#include "platform/printer.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>

#include "platform/conditions.h"
#include "platform/settings.h"

namespace platform {

namespace {

// How host failures of the sink arrive as the printer conditions:
//   24 Device timeout     the sink would block or timed out (EAGAIN, EWOULDBLOCK, ETIMEDOUT, EBUSY)
//   25 Device fault       the sink is not there: its folder is missing (ENOENT, ENOTDIR), or the
//                         command has gone away (EPIPE)
//   27 Out of paper       the sink is full (ENOSPC, EDQUOT, EFBIG)
//   57 Device I/O error   any other failure while writing (EIO and the rest)
//   68 Device unavailable the sink refuses us (EACCES, EPERM, EROFS, EISDIR), or the command
//                         cannot be started
int OpenFailure(int error) {
    switch (error) {
        case ENOENT:
        case ENOTDIR:
            return kDeviceFault;
        case EACCES:
        case EPERM:
        case EROFS:
        case EISDIR:
            return kDeviceUnavailable;
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return kOutOfPaper;
        case EAGAIN:
        case ETIMEDOUT:
        case EBUSY:
            return kDeviceTimeout;
        default:
            return kDeviceIoError;
    }
}

int WriteFailure(int error) {
    switch (error) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return kOutOfPaper;
        case EAGAIN:
        case ETIMEDOUT:
        case EBUSY:
            return kDeviceTimeout;
        case EPIPE:
        case ENOENT:
            return kDeviceFault;
        case EACCES:
        case EPERM:
        case EROFS:
            return kDeviceUnavailable;
        default:
            return kDeviceIoError;
    }
}

}  // namespace

int PrinterFailure(int hostError, bool opening) {
    return opening ? OpenFailure(hostError) : WriteFailure(hostError);
}

namespace {

int WriteAll(int fd, std::string_view bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return WriteFailure(errno);
        }
        done += static_cast<size_t>(n);
    }
    return kOk;
}

// The 128 upper characters of code page 437.
// clang-format off
constexpr const char* kUpper437[128] = {
    "Ç", "ü", "é", "â", "ä", "à", "å", "ç", "ê", "ë", "è", "ï", "î", "ì", "Ä", "Å",
    "É", "æ", "Æ", "ô", "ö", "ò", "û", "ù", "ÿ", "Ö", "Ü", "¢", "£", "¥", "₧", "ƒ",
    "á", "í", "ó", "ú", "ñ", "Ñ", "ª", "º", "¿", "⌐", "¬", "½", "¼", "¡", "«", "»",
    "░", "▒", "▓", "│", "┤", "╡", "╢", "╖", "╕", "╣", "║", "╗", "╝", "╜", "╛", "┐",
    "└", "┴", "┬", "├", "─", "┼", "╞", "╟", "╚", "╔", "╩", "╦", "╠", "═", "╬", "╧",
    "╨", "╤", "╥", "╙", "╘", "╒", "╓", "╫", "╪", "┘", "┌", "█", "▄", "▌", "▐", "▀",
    "α", "ß", "Γ", "π", "Σ", "σ", "µ", "τ", "Φ", "Θ", "Ω", "δ", "∞", "φ", "ε", "∩",
    "≡", "±", "≥", "≤", "⌠", "⌡", "÷", "≈", "°", "∙", "·", "√", "ⁿ", "²", "■", " ",
};
// clang-format on

class FilePrinter : public Printer {
public:
    explicit FilePrinter(std::string path) : path_(std::move(path)) {
        size_t dot = path_.rfind('.');
        size_t slash = path_.rfind('/');
        if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) {
            utf8Path_ = path_ + ".utf8";
        } else {
            utf8Path_ = path_.substr(0, dot) + ".utf8" + path_.substr(dot);
        }
    }
    ~FilePrinter() override { Close(); }

    int Write(std::string_view bytes) override {
        if (raw_ < 0) {
            if (path_.empty()) return kDeviceUnavailable;
            raw_ = open(path_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
            if (raw_ < 0) return OpenFailure(errno);
            utf8_ = open(utf8Path_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
        }
        if (int c = WriteAll(raw_, bytes)) return c;
        if (utf8_ >= 0) WriteAll(utf8_, Cp437ToUtf8(bytes));  // the copy is for reading only
        return kOk;
    }

    void Close() override {
        if (raw_ >= 0) close(raw_);
        if (utf8_ >= 0) close(utf8_);
        raw_ = utf8_ = -1;
    }

private:
    std::string path_, utf8Path_;
    int raw_ = -1, utf8_ = -1;
};

class CommandPrinter : public Printer {
public:
    explicit CommandPrinter(std::string command) : command_(std::move(command)) {
        std::signal(SIGPIPE, SIG_IGN);  // a command that ends early is a failure, not a kill
    }
    ~CommandPrinter() override { Close(); }

    int Write(std::string_view bytes) override {
        if (!pipe_) {
            pipe_ = popen(command_.c_str(), "w");
            if (!pipe_) return kDeviceUnavailable;
        }
        if (WriteAll(fileno(pipe_), bytes) == kOk) return kOk;
        int c = WriteFailure(errno);
        Close();
        return c;
    }

    void Close() override {
        if (pipe_) pclose(pipe_);
        pipe_ = nullptr;
    }

private:
    std::string command_;
    FILE* pipe_ = nullptr;
};

}  // namespace

std::string Cp437ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (unsigned char c : bytes) {
        if (c >= 128) {
            out += kUpper437[c - 128];
        } else if (c >= 32 || c == '\r' || c == '\n' || c == '\t' || c == '\f') {
            out += static_cast<char>(c);
        }
    }
    return out;
}

std::unique_ptr<Printer> MakeFilePrinter(std::string path) {
    return std::make_unique<FilePrinter>(std::move(path));
}

std::unique_ptr<Printer> MakeCommandPrinter(std::string command) {
    return std::make_unique<CommandPrinter>(std::move(command));
}

std::unique_ptr<Printer> MakePrinter(const Settings& settings) {
    if (!settings.printerCommand.empty()) return MakeCommandPrinter(settings.printerCommand);
    return MakeFilePrinter(settings.printerFile);
}

}  // namespace platform
