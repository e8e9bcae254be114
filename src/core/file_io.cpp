/*
 * Reads and writes the game's files with POSIX calls. ReadWholeFile caps allocation at the
 * caller's limit. WriteFileAtomically writes a temporary file beside the target, syncs it and
 * renames it over the target. AppendToFile cuts a failed append back to the old length.
 * RemoveLeftoverTemporaryFiles deletes old temporaries that a killed write left behind, matched by
 * the same name pattern the atomic write creates.
 */
#include "core/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <string>
#include <string_view>
#include <system_error>

#include "core/descriptor.h"

namespace marevold {

namespace {

// Loops because write may take only part of the buffer; an interrupted call is retried.
bool WriteAll(int fd, std::span<const std::uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // A write that takes nothing counts as failure, so the loop cannot spin forever.
        if (n == 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

ReadResult ReadWholeFile(const std::filesystem::path& path, std::size_t maxSize) {
    ReadResult result;
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.Get() < 0) {
        result.Status = errno == ENOENT ? ReadStatus::Missing : ReadStatus::Failed;
        return result;
    }
    struct stat info {};
    // A failed fstat or a non-regular file such as a folder returns the default Failed status.
    if (::fstat(fd.Get(), &info) != 0 || !S_ISREG(info.st_mode)) return result;
    if (static_cast<std::uint64_t>(info.st_size) > maxSize) {
        result.Status = ReadStatus::TooLarge;
        return result;
    }
    // Read up to one byte past the limit, so a file that grew since fstat is still caught.
    std::vector<std::uint8_t> bytes(maxSize + 1);
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::read(fd.Get(), bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return result;
        }
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    // More than maxSize bytes read means the file grew past the limit after fstat; with maxSize
    // 100, a read of 101 bytes lands here.
    if (done > maxSize) {
        result.Status = ReadStatus::TooLarge;
        return result;
    }
    bytes.resize(done);
    result.Bytes = std::move(bytes);
    result.Status = ReadStatus::Ok;
    return result;
}

// The temporary sits in the target's own folder, so the rename stays on one file system.
bool WriteFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    std::string pattern = path.string() + ".XXXXXX";
    // mkstemp replaces the six X's in pattern in place, so pattern then holds the real temporary
    // name.
    Descriptor fd(::mkstemp(pattern.data()));
    if (fd.Get() < 0) return false;
    const std::filesystem::path temporary = pattern;
    // mkstemp creates the file owner-only, so the mode is widened first; a failing close also
    // counts as a failed write.
    const bool written = ::fchmod(fd.Get(), 0644) == 0 && WriteAll(fd.Get(), bytes) &&
                         ::fsync(fd.Get()) == 0 && fd.Close();
    if (!written || ::rename(temporary.c_str(), path.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    // The rename itself reaches the disk with the folder.
    const auto folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    // A failure to open or sync the folder is ignored: the new file is already in place.
    Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Get() >= 0) ::fsync(dir.Get());
    return true;
}

bool AppendToFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    Descriptor fd(::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644));
    if (fd.Get() < 0) return false;
    struct stat info {};
    // The size taken here, before writing, is the length the file is cut back to on failure.
    if (::fstat(fd.Get(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
    if (!WriteAll(fd.Get(), bytes)) {
        // A full disk may have taken the first half: the file keeps no piece of a line.
        [[maybe_unused]] const int cut = ::ftruncate(fd.Get(), info.st_size);
        return false;
    }
    return fd.Close();
}

namespace {

// "<name>.<ext>.XXXXXX" as mkstemp makes it from one of the game's files.
bool IsLeftoverTemporaryName(std::string_view name) {
    // With "game.sav.a1B2c3" (15 chars), index 8 holds the dot, the random part is "a1B2c3" and
    // the target is "game.sav".
    constexpr std::size_t kSuffix = 7;  // ".XXXXXX"
    if (name.size() <= kSuffix || name[name.size() - kSuffix] != '.') return false;
    const std::string_view random = name.substr(name.size() - kSuffix + 1);
    if (!std::all_of(random.begin(), random.end(),
                     [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }))
        return false;
    std::string target(name.substr(0, name.size() - kSuffix));
    std::transform(target.begin(), target.end(), target.begin(), [](char c) {
        return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    });
    constexpr std::array<std::string_view, 5> kKinds = {".sav", ".map", ".gms", ".cfg", ".ini"};
    return std::any_of(kKinds.begin(), kKinds.end(), [&](std::string_view kind) {
        // The target must be longer than the extension, so a bare ".sav.a1B2c3" is not matched.
        return target.size() > kind.size() && target.ends_with(kind);
    });
}

}  // namespace

int RemoveLeftoverTemporaryFiles(const std::filesystem::path& folder, std::chrono::seconds age) {
    namespace fs = std::filesystem;
    // Files written after this moment are younger than age and are skipped.
    const auto oldest = fs::file_time_type::clock::now() - age;
    int removed = 0;
    std::error_code error;
    // An error opening or advancing the listing ends the scan; an error on one file only skips
    // that file.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::error_code ignored;
        if (!it->is_regular_file(ignored) ||
            !IsLeftoverTemporaryName(it->path().filename().string()))
            continue;
        const auto written = fs::last_write_time(it->path(), ignored);
        if (ignored || written > oldest) continue;
        // Only removals that succeeded are counted.
        if (fs::remove(it->path(), ignored)) ++removed;
    }
    return removed;
}

}  // namespace marevold
