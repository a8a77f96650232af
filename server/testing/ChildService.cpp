/*
 * Forks a service with its standard output on a pipe and reads that pipe until the service names
 * its port. The constructor returns only with a port in hand, or else it throws. Stop, which the
 * destructor also calls, resets the pid, so a second call does nothing and returns -1.
 */
#include "testing/ChildService.h"

#include <csignal>
#include <fcntl.h>
#include <sched.h>
#include <stdexcept>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace xb::server::testing {

ChildService::ChildService(const std::string& program, const std::vector<std::string>& arguments,
                           const std::vector<int>& cpus, const std::string& logFile) {
    int output[2];
    if (pipe2(output, O_CLOEXEC) != 0) throw std::runtime_error("No pipe for the service");
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    const pid_t parent = getpid();
    pid_ = fork();
    if (pid_ < 0) throw std::runtime_error("Cannot start the service");
    if (pid_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        // The parent may have died between the fork and prctl, and then no signal would come; the
        // changed parent pid shows it.
        if (getppid() != parent) _exit(127);
        if (!cpus.empty()) {
            cpu_set_t set;
            CPU_ZERO(&set);
            for (const int cpu : cpus) CPU_SET(cpu, &set);
            sched_setaffinity(0, sizeof(set), &set);
        }
        dup2(output[1], STDOUT_FILENO);
        if (!logFile.empty()) {
            const int log = open(logFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
            if (log >= 0) dup2(log, STDERR_FILENO);
        }
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    // With our write end closed, a child that exits early ends the read loop with end of file
    // instead of leaving it waiting.
    close(output[1]);
    output_ = output[0];
    // Byte by byte, so nothing after the line is read ahead.
    std::string text;
    const std::string mark = "listening on ";
    char c = 0;
    while (read(output_, &c, 1) == 1) {
        if (c != '\n') {
            text += c;
            continue;
        }
        if (text.rfind(mark, 0) == 0) {
            // The port is what follows the last colon: a line ending in ":40123" gives 40123.
            port_ = std::stoi(text.substr(text.rfind(':') + 1));
            break;
        }
        text.clear();
    }
    // A throwing constructor runs no destructor, so the child is stopped and reaped here.
    if (port_ == 0) {
        Stop();
        throw std::runtime_error("The service " + program + " did not start");
    }
}

ChildService::~ChildService() {
    Stop();
}

int ChildService::Stop() {
    if (pid_ <= 0) return -1;
    // A service halted with SIGSTOP acts on this only after SIGCONT, so continue it first or the
    // wait does not end.
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    close(output_);
    output_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace xb::server::testing
