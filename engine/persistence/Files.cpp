/*
 * Reads, writes and removes whole files through POSIX calls, and turns errno values into
 * IOException messages. The atomic write goes through a temporary file whose name carries the
 * writer's process id, and the cleanup function parses that id to tell abandoned temporaries from
 * those of running processes. The two must therefore agree on the name format.
 */
#include "engine/persistence/Files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/core/Errors.h"

namespace engine::Files {
namespace {

// ENOENT is worded by operation, so the caller must pass exactly "read" to get the missing-file
// message; any other word blames the path.
std::string Describe(const char* what, const std::string& path, int error) {
    if (error == ENOENT) {
        // Reading: the file is missing. Writing: its folder is.
        return std::string(std::strcmp(what, "read") == 0 ? "Could not find file '" : "Could not find a part of the path '") +
               path + "'.";
    }
    return std::string("Could not ") + what + " file '" + path + "': " + std::strerror(error);
}

// Writes everything, riding out short writes and interrupted calls. Returns 0 or an errno value.
int WriteFully(int fd, std::string_view text) {
    const char* data = text.data();
    size_t left = text.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        // After a short write, continue from the first unwritten byte: 10 bytes with 4 written
        // leaves 6, starting at offset 4.
        data += written;
        left -= static_cast<size_t>(written);
    }
    return 0;
}

// "/saves/a.json" gives "/saves", "/a.json" gives "/", and a bare "a.json" gives ".", so the
// result can always be opened as a folder.
std::string FolderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The writer's process id in a temporary file's name ("<target>.tmp-<pid>-<n>"), or 0 when the
// name is not one of ours.
pid_t TemporaryWriter(const std::string& name) {
    // For "a.json.tmp-4242-7" the mark is at 6, the rest is "4242-7", the dash is at 4 and the
    // result is 4242. Searching from the right lets the target's own name contain ".tmp-". A mark
    // at 0 is refused because no target name precedes it.
    const auto mark = name.rfind(".tmp-");
    if (mark == std::string::npos || mark == 0) return 0;
    const std::string rest = name.substr(mark + 5);
    const auto dash = rest.find('-');
    if (dash == std::string::npos || dash == 0 || dash + 1 == rest.size()) return 0;
    if (rest.find_first_not_of("0123456789-") != std::string::npos || rest.find('-', dash + 1) != std::string::npos)
        return 0;
    // At most nine digits, so the id is no more than 999999999 and std::stol cannot overflow.
    if (dash > 9) return 0;
    return static_cast<pid_t>(std::stol(rest.substr(0, dash)));
}

std::string ProcessTag() { return ".tmp-" + std::to_string(::getpid()) + "-"; }

}  // namespace

// Returns how many files were actually removed; one that cannot be unlinked is skipped without an
// error.
int RemoveLeftoverTemporaries(const std::string& folder) {
    int removed = 0;
    std::error_code error;
    // A folder that cannot be opened sets the error code and gives an empty range, so the result
    // is 0.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        const pid_t writer = TemporaryWriter(name);
        if (writer <= 0 || !entry.is_regular_file(error)) continue;
        // A process that still runs may be writing it; signal 0 only asks whether it exists.
        const bool running = writer != ::getpid() && (::kill(writer, 0) == 0 || errno == EPERM);
        // EPERM means the process exists but may not be signalled, so its file is kept. Files with
        // this process's own id do not count as running and are removed, so this must not overlap
        // an atomic write by this process in the same folder.
        if (running) continue;
        if (::unlink(entry.path().c_str()) == 0) ++removed;
    }
    return removed;
}

// On failure it returns false with the cause in errno, which ReadAllText turns into its message,
// and leaves the output untouched.
bool TryReadAllText(const std::string& path, std::string& out) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        // close may overwrite errno, so the first cause is saved and put back afterwards.
        const int error = errno;
        ::close(fd);
        errno = error;
        return false;
    }
    // Opening a folder read-only succeeds, so the file type has to be checked separately.
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        errno = S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
        return false;
    }
    std::string text;
    // The size is only a reservation hint; the loop reads until end of file, so a file that
    // changes length meanwhile is still read to its end.
    text.reserve(static_cast<size_t>(info.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count < 0) {
            if (errno == EINTR) continue;
            const int error = errno;
            ::close(fd);
            errno = error;
            return false;
        }
        if (count == 0) break;
        text.append(buffer, static_cast<size_t>(count));
    }
    ::close(fd);
    // The runtime the game was written for drops a UTF-8 byte-order mark when it reads text.
    if (text.size() >= 3 && text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.erase(0, 3);
    out = std::move(text);
    return true;
}

std::string ReadAllText(const std::string& path) {
    std::string text;
    if (!TryReadAllText(path, text)) throw IOException(Describe("read", path, errno));
    return text;
}

// Truncates the target in place, so a failure part way leaves it empty or incomplete;
// WriteAllTextAtomic keeps the old content instead.
void WriteAllText(const std::string& path, std::string_view text) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) throw IOException(Describe("write", path, errno));
    const int error = WriteFully(fd, text);
    // A close failure is reported only when the write succeeded, so the earlier error wins.
    if (::close(fd) != 0 && error == 0) throw IOException(Describe("write", path, errno));
    if (error != 0) throw IOException(Describe("write", path, error));
}

// Writes a temporary beside the target, syncs it, then renames it over the target. Readers see
// either the old text or the new one, never a part. Being in the same folder keeps both names on
// one file system, which rename requires.
void WriteAllTextAtomic(const std::string& path, std::string_view text) {
    static std::atomic<unsigned> counter{0};
    // A unique name per writer, so two writers never share a temporary file.
    std::string temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = path + ProcessTag() + std::to_string(counter++);
        // O_EXCL refuses a name that already exists, such as one left by an earlier process with
        // the same id; the loop then tries the next counter value. Any other error ends it at
        // once.
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) throw IOException(Describe("write", path, errno));

    int error = WriteFully(fd, text);
    // The sync must come before the rename, or a crash could leave the target's name on data that
    // never reached the disk.
    if (error == 0 && ::fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && ::rename(temporary.c_str(), path.c_str()) != 0) error = errno;
    // The first failure skips the later steps except close, so the target is still the old file
    // and only the temporary needs removing.
    if (error != 0) {
        ::unlink(temporary.c_str());
        throw IOException(Describe("write", path, error));
    }
    // Makes the rename itself durable; the data is already safe, so a failure here is not fatal.
    const int folder = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
}

// True only for a regular file, reached directly or through a symbolic link; a folder gives false.
bool Exists(const std::string& path) {
    struct stat info {};
    return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// A file that is already missing is not an error and gives false; other failures throw.
bool Delete(const std::string& path) {
    if (::unlink(path.c_str()) == 0) return true;
    if (errno == ENOENT) return false;
    throw IOException(Describe("delete", path, errno));
}

// "saves" and "a.json" give "saves/a.json", while a rooted second part such as "/tmp/a" replaces
// the first entirely.
std::string Combine(std::string_view a, std::string_view b) {
    if (b.empty()) return std::string(a);
    if (a.empty() || IsPathRooted(b)) return std::string(b);
    std::string joined(a);
    if (joined.back() != '/') joined += '/';
    joined += b;
    return joined;
}

bool IsPathRooted(std::string_view path) { return !path.empty() && path.front() == '/'; }

// Creates missing parents too; a folder that already exists is not an error.
void CreateDirectories(const std::string& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) throw IOException("Could not create the folder '" + path + "': " + error.message());
}

}  // namespace engine::Files
