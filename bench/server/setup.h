#pragma once

#include <sched.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "server_support/process.h"

namespace skewer::bench {

// A database made before the server starts, as it would be after a while in use.

std::string TokenOf(int account);

// Accounts 1 to `accounts`, each with the token above and an entry on board 1. Account 1 is last on the board, which
// is the dearest rank to find.
void Populate(const std::string& database, int accounts);

// Starts the command held to `core`, which the calling process then leaves to it.
std::unique_ptr<test::Process> StartOnCore(int core, const std::vector<std::string>& command);

// The server that the benchmarks run: this build's, or the one that SKEWER_SERVER names, such as an earlier build's.
std::string ServerProgram();

// `skewer-server serve` over TLS on loopback, held to the core that this thread runs on, with as many open files as
// given or else as many as this process may have.
std::unique_ptr<test::Process> ServeOnOneCore(const std::string& database, const test::Certificate& certificate,
                                              int openFiles = 0);

// Of values in any order.
double Percentile(std::vector<double> values, int percent);

long ResidentMiB(pid_t process);
// Open files, which for a server are mostly connections.
int OpenFiles(pid_t process);

}  // namespace skewer::bench
