// Kills the process that it is preloaded into, at once and without a word, as a crash or a power cut would, at the
// first call that renames or removes a file once the path that PARVELO_KILLED_WHERE_GONE names leads to no file: as the
// call begins, where an earlier step that it did not see left the path so, or as it returns, where the call itself did.
// The calls are declared here, not by the system's headers, whose declarations of them differ from a definition.

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <dlfcn.h>
#include <sys/stat.h>

namespace {

void killWhereGone()
{
    const int saved = errno;
    const char* path = std::getenv("PARVELO_KILLED_WHERE_GONE");
    struct stat status {};
    if (path && lstat(path, &status) != 0 && errno == ENOENT)
        raise(SIGKILL);
    errno = saved;
}

/// The system's own call of that name.
template <class Function>
Function* systemCall(const char* name)
{
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

template <class Function, class... Arguments>
int watched(Function* call, Arguments... arguments)
{
    killWhereGone();
    const int result = call(arguments...);
    killWhereGone();
    return result;
}

} // namespace

extern "C" {

int rename(const char* from, const char* to)
{
    static const auto call = systemCall<int(const char*, const char*)>("rename");
    return watched(call, from, to);
}

int renameat(int fromFolder, const char* from, int toFolder, const char* to)
{
    static const auto call = systemCall<int(int, const char*, int, const char*)>("renameat");
    return watched(call, fromFolder, from, toFolder, to);
}

int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned int flags)
{
    static const auto call = systemCall<int(int, const char*, int, const char*, unsigned int)>("renameat2");
    return watched(call, fromFolder, from, toFolder, to, flags);
}

int unlink(const char* path)
{
    static const auto call = systemCall<int(const char*)>("unlink");
    return watched(call, path);
}

int unlinkat(int folder, const char* path, int flags)
{
    static const auto call = systemCall<int(int, const char*, int)>("unlinkat");
    return watched(call, folder, path, flags);
}

} // extern "C"
