// A test-only LD_PRELOAD library that makes one chosen file-system call of the program fail, to
// see what a failing disk does to the files the game writes.
//
// Only calls on files inside FAULT_DIR count: the opening of a file for writing (open, creat,
// fopen, mkstemp), write and writev on such a file, fsync and fdatasync, its close (close,
// fclose) and a rename into or out of the folder. Reads, the terminal and every other file pass
// untouched.
//
//   FAULT_DIR=/abs/folder  the data folder
//   FAULT_OP=open|write|fsync|rename|close   the kind of call to fail
//   FAULT_AT=N             the N-th call of that kind (1-based) fails
//   FAULT_ERRNO=EIO|ENOSPC|EDQUOT   the error it fails with (EIO by default)
//   FAULT_FULL=1           a full disk instead: from the N-th write on, the first write writes
//                          half of its bytes and every later write fails with ENOSPC
//
// The shim says on stderr when it fired ("fault-shim: fired ..."), so a test knows when N has
// passed the number of such calls.
//
// Why a preloaded shim and not a seam inside the writer: it tests the very program a player
// runs, through every path that reaches the disk (the atomic writer and the log's stream alike),
// and the game's code needs no hook that could be left switched on.
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/uio.h>
#include <unistd.h>

namespace {

enum Op { kOpen, kWrite, kFsync, kRename, kClose, kOpCount };
const char* const kOpNames[kOpCount] = {"open", "write", "fsync", "rename", "close"};

constexpr int kMaxFd = 4096;

struct Config {
    bool Loaded = false;
    char Dir[4096] = {};
    size_t DirLength = 0;
    int Op = -1;
    long At = 0;
    int Error = EIO;
    bool Full = false;
    long Counts[kOpCount] = {};
    bool Fired = false;
    bool Watched[kMaxFd] = {};
};

Config config;

void Load() {
    if (config.Loaded) return;
    config.Loaded = true;
    if (const char* dir = getenv("FAULT_DIR")) {
        snprintf(config.Dir, sizeof config.Dir, "%s", dir);
        config.DirLength = strlen(config.Dir);
        while (config.DirLength > 1 && config.Dir[config.DirLength - 1] == '/')
            config.Dir[--config.DirLength] = '\0';
    }
    if (const char* op = getenv("FAULT_OP"))
        for (int i = 0; i < kOpCount; ++i)
            if (strcmp(op, kOpNames[i]) == 0) config.Op = i;
    if (const char* at = getenv("FAULT_AT")) config.At = atol(at);
    if (const char* error = getenv("FAULT_ERRNO")) {
        if (strcmp(error, "ENOSPC") == 0) config.Error = ENOSPC;
        if (strcmp(error, "EDQUOT") == 0) config.Error = EDQUOT;
    }
    if (const char* full = getenv("FAULT_FULL")) config.Full = strcmp(full, "1") == 0;
    if (config.Full) {
        config.Op = kWrite;
        config.Error = ENOSPC;
    }
}

bool InFolder(const char* path) {
    Load();
    if (path == nullptr || config.DirLength == 0) return false;
    return strncmp(path, config.Dir, config.DirLength) == 0 &&
           (path[config.DirLength] == '/' || path[config.DirLength] == '\0');
}

bool WatchedFd(int fd) {
    Load();
    return fd >= 0 && fd < kMaxFd && config.Watched[fd];
}

void Watch(int fd, bool on) {
    if (fd >= 0 && fd < kMaxFd) config.Watched[fd] = on;
}

void Say(const char* what, int op) {
    char line[256];
    const int n = snprintf(line, sizeof line, "fault-shim: fired %s #%ld: %s\n", kOpNames[op],
                           config.Counts[op], what);
    static auto realWrite =
        reinterpret_cast<ssize_t (*)(int, const void*, size_t)>(dlsym(RTLD_NEXT, "write"));
    if (n > 0) realWrite(2, line, static_cast<size_t>(n));
}

// Counts one call of the kind; true when this one must fail (errno is then set).
bool Fails(int op) {
    Load();
    const long count = ++config.Counts[op];
    if (op != config.Op || config.At <= 0) return false;
    if (config.Full && count > config.At) {
        errno = ENOSPC;
        return true;
    }
    if (count != config.At) return false;
    config.Fired = true;
    Say(strerror(config.Error), op);
    errno = config.Error;
    return true;
}

bool OpensForWriting(int flags) {
    return (flags & (O_WRONLY | O_RDWR | O_CREAT | O_TRUNC | O_APPEND)) != 0;
}

bool ModeWrites(const char* mode) {
    return mode != nullptr && (strchr(mode, 'w') || strchr(mode, 'a') || strchr(mode, '+'));
}

template <typename F>
F Next(const char* name) {
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

int OpenCommon(const char* name, int dirfd, const char* path, int flags, mode_t mode) {
    const bool watched = InFolder(path) && OpensForWriting(flags);
    if (watched && Fails(kOpen)) return -1;
    int fd;
    if (dirfd == -1000) {
        static auto real = Next<int (*)(const char*, int, ...)>(name);
        fd = real(path, flags, mode);
    } else {
        static auto realAt = Next<int (*)(int, const char*, int, ...)>(name);
        fd = realAt(dirfd, path, flags, mode);
    }
    if (fd >= 0) Watch(fd, watched);
    return fd;
}

mode_t ModeArgument(int flags, va_list args) {
    return (flags & (O_CREAT | O_TMPFILE)) != 0 ? static_cast<mode_t>(va_arg(args, int)) : 0;
}

int TempCommon(const char* name, char* pattern, int flags, bool withFlags) {
    const bool watched = InFolder(pattern);
    if (watched && Fails(kOpen)) return -1;
    int fd;
    if (withFlags) {
        static auto real = Next<int (*)(char*, int)>(name);
        fd = real(pattern, flags);
    } else {
        static auto real = Next<int (*)(char*)>(name);
        fd = real(pattern);
    }
    if (fd >= 0) Watch(fd, watched);
    return fd;
}

}  // namespace

extern "C" {

int open(const char* path, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const mode_t mode = ModeArgument(flags, args);
    va_end(args);
    static auto real = Next<int (*)(const char*, int, ...)>("open");
    const bool watched = InFolder(path) && OpensForWriting(flags);
    if (watched && Fails(kOpen)) return -1;
    const int fd = real(path, flags, mode);
    if (fd >= 0) Watch(fd, watched);
    return fd;
}

int open64(const char* path, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const mode_t mode = ModeArgument(flags, args);
    va_end(args);
    return OpenCommon("open64", -1000, path, flags, mode);
}

int openat(int dirfd, const char* path, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const mode_t mode = ModeArgument(flags, args);
    va_end(args);
    return OpenCommon("openat", dirfd, path, flags, mode);
}

int creat(const char* path, mode_t mode) {
    return open(path, O_CREAT | O_WRONLY | O_TRUNC, mode);
}

int mkstemp(char* pattern) {
    return TempCommon("mkstemp", pattern, 0, false);
}
int mkstemp64(char* pattern) {
    return TempCommon("mkstemp64", pattern, 0, false);
}
int mkostemp(char* pattern, int flags) {
    return TempCommon("mkostemp", pattern, flags, true);
}

FILE* fopen(const char* path, const char* mode) {
    static auto real = Next<FILE* (*)(const char*, const char*)>("fopen");
    const bool watched = InFolder(path) && ModeWrites(mode);
    if (watched && Fails(kOpen)) return nullptr;
    FILE* file = real(path, mode);
    if (file != nullptr) Watch(fileno(file), watched);
    return file;
}

FILE* fopen64(const char* path, const char* mode) {
    static auto real = Next<FILE* (*)(const char*, const char*)>("fopen64");
    const bool watched = InFolder(path) && ModeWrites(mode);
    if (watched && Fails(kOpen)) return nullptr;
    FILE* file = real(path, mode);
    if (file != nullptr) Watch(fileno(file), watched);
    return file;
}

ssize_t write(int fd, const void* data, size_t size) {
    static auto real = Next<ssize_t (*)(int, const void*, size_t)>("write");
    if (WatchedFd(fd) && Fails(kWrite)) {
        // A full disk takes what still fits before it refuses.
        if (config.Full && config.Counts[kWrite] == config.At && size > 1)
            return real(fd, data, size / 2);
        return -1;
    }
    return real(fd, data, size);
}

ssize_t writev(int fd, const struct iovec* parts, int count) {
    static auto real = Next<ssize_t (*)(int, const struct iovec*, int)>("writev");
    if (WatchedFd(fd) && Fails(kWrite)) {
        if (config.Full && config.Counts[kWrite] == config.At && count > 0 && parts[0].iov_len > 1)
            return write(fd, parts[0].iov_base, parts[0].iov_len);
        return -1;
    }
    return real(fd, parts, count);
}

int fsync(int fd) {
    static auto real = Next<int (*)(int)>("fsync");
    if (WatchedFd(fd) && Fails(kFsync)) return -1;
    return real(fd);
}

int fdatasync(int fd) {
    static auto real = Next<int (*)(int)>("fdatasync");
    if (WatchedFd(fd) && Fails(kFsync)) return -1;
    return real(fd);
}

int close(int fd) {
    static auto real = Next<int (*)(int)>("close");
    if (WatchedFd(fd)) {
        Watch(fd, false);
        // The descriptor is gone either way, as after a real failing close.
        const int result = real(fd);
        if (Fails(kClose)) return -1;
        return result;
    }
    return real(fd);
}

int fclose(FILE* file) {
    static auto real = Next<int (*)(FILE*)>("fclose");
    const int fd = file != nullptr ? fileno(file) : -1;
    if (WatchedFd(fd)) {
        Watch(fd, false);
        const int result = real(file);
        if (Fails(kClose)) return EOF;
        return result;
    }
    return real(file);
}

int rename(const char* from, const char* to) {
    static auto real = Next<int (*)(const char*, const char*)>("rename");
    if ((InFolder(from) || InFolder(to)) && Fails(kRename)) return -1;
    return real(from, to);
}

int renameat(int fromDir, const char* from, int toDir, const char* to) {
    static auto real = Next<int (*)(int, const char*, int, const char*)>("renameat");
    if ((InFolder(from) || InFolder(to)) && Fails(kRename)) return -1;
    return real(fromDir, from, toDir, to);
}

}  // extern "C"
