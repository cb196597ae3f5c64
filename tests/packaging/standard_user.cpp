// Runs a command as a user without an administrator's rights would run it: in a restricted copy
// of this process's token, in which the Administrators group serves only to deny access and no
// privilege is left but the one every user has. An administrator's token while UAC has not
// raised it has the group so, and a standard user's lacks it: Windows' own membership check
// (CheckTokenMembership) answers "not an administrator" for all three. Waits for the command and
// ends with its exit code; 125 if it could not run it.
//
//   standard-user.exe PROGRAM [ARGUMENT...]
#ifndef UNICODE
#define UNICODE
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

constexpr DWORD CouldNotRun = 125;

DWORD Fail(const char* step) {
    std::fprintf(stderr, "standard-user: %s failed (error %lu)\n", step, GetLastError());
    return CouldNotRun;
}

// The command: the program, quoted, and the arguments as they are, unquoted, as an installer's
// and an uninstaller's own switches want them (/D= and _?= take the rest of the line, spaces and
// all).
std::wstring Command(int count, wchar_t** arguments) {
    std::wstring command = L"\"" + std::wstring(arguments[0]) + L"\"";
    for (int i = 1; i < count; ++i) {
        command += L" ";
        command += arguments[i];
    }
    return command;
}

DWORD Run(std::wstring command) {
    BYTE administrators[SECURITY_MAX_SID_SIZE];
    DWORD sidSize = sizeof administrators;
    if (!CreateWellKnownSid(WinBuiltinAdministratorsSid, nullptr, administrators, &sidSize)) {
        return Fail("CreateWellKnownSid");
    }
    HANDLE own = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_DUPLICATE | TOKEN_ASSIGN_PRIMARY | TOKEN_QUERY,
                          &own)) {
        return Fail("OpenProcessToken");
    }
    SID_AND_ATTRIBUTES denyOnly{administrators, 0};
    HANDLE restricted = nullptr;
    BOOL made = CreateRestrictedToken(own, DISABLE_MAX_PRIVILEGE, 1, &denyOnly, 0, nullptr, 0,
                                      nullptr, &restricted);
    CloseHandle(own);
    if (!made) {
        return Fail("CreateRestrictedToken");
    }
    // The command must see what a standard user's process sees, or the run proves nothing.
    HANDLE asking = nullptr;
    BOOL member = TRUE;
    if (!DuplicateToken(restricted, SecurityIdentification, &asking) ||
        !CheckTokenMembership(asking, administrators, &member)) {
        return Fail("CheckTokenMembership");
    }
    CloseHandle(asking);
    if (member) {
        std::fprintf(stderr,
                     "standard-user: the restricted token still counts as an "
                     "administrator's\n");
        return CouldNotRun;
    }
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessAsUserW(restricted, nullptr, command.data(), nullptr, nullptr, FALSE, 0,
                              nullptr, nullptr, &startup, &process)) {
        return Fail("CreateProcessAsUserW");
    }
    CloseHandle(restricted);
    CloseHandle(process.hThread);
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = CouldNotRun;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hProcess);
    return code;
}

}  // namespace

int wmain(int count, wchar_t** arguments) {
    if (count < 2) {
        std::fprintf(stderr, "usage: standard-user.exe PROGRAM [ARGUMENT...]\n");
        return CouldNotRun;
    }
    return static_cast<int>(Run(Command(count - 1, arguments + 1)));
}
