// A full disk for one folder: preloaded (LD_PRELOAD) into a program, it makes write(), fsync()
// and fdatasync() fail with ENOSPC for every file under $KALVEX_ENOSPC_FOLDER, and lets every
// other file through. The settings fault test runs kalvex-cli under it.

#include <dlfcn.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

bool InFullFolder(int fd) {
    const char* folder = std::getenv("KALVEX_ENOSPC_FOLDER");
    if (!folder || !*folder) return false;
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    char path[4096];
    const ssize_t length = ::readlink(link, path, sizeof path - 1);
    if (length <= 0) return false;
    path[length] = '\0';
    return std::strncmp(path, folder, std::strlen(folder)) == 0;
}

template <typename Function>
Function Next(const char* name) {
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" ssize_t write(int fd, const void* data, size_t size) {
    static const auto next = Next<ssize_t (*)(int, const void*, size_t)>("write");
    if (InFullFolder(fd)) {
        errno = ENOSPC;
        return -1;
    }
    return next(fd, data, size);
}

extern "C" int fsync(int fd) {
    static const auto next = Next<int (*)(int)>("fsync");
    if (InFullFolder(fd)) {
        errno = ENOSPC;
        return -1;
    }
    return next(fd);
}

extern "C" int fdatasync(int fd) {
    static const auto next = Next<int (*)(int)>("fdatasync");
    if (InFullFolder(fd)) {
        errno = ENOSPC;
        return -1;
    }
    return next(fd);
}
