// Kills the process that it is preloaded into, at once and without a word, as a crash or a power cut would, at a call
// that renames, links or removes a file: with PARVELO_KILLED_WHERE_GONE, at the first such call once the path that it
// names leads to no file, as the call begins, where an earlier step that it did not see left the path so, or as it
// returns, where the call itself did; with PARVELO_KILLED_AT_STEP, as the call of that number, counted from 1, begins.
// The calls are declared here, not by the system's headers, whose declarations of them differ from a definition.

#include <atomic>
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

void killAtItsStep()
{
    static std::atomic<long> steps = 0;
    const char* step = std::getenv("PARVELO_KILLED_AT_STEP");
    if (step && ++steps == std::atol(step))
        raise(SIGKILL);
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
    killAtItsStep();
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

int link(const char* from, const char* to)
{
    static const auto call = systemCall<int(const char*, const char*)>("link");
    return watched(call, from, to);
}

int linkat(int fromFolder, const char* from, int toFolder, const char* to, int flags)
{
    static const auto call = systemCall<int(int, const char*, int, const char*, int)>("linkat");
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
