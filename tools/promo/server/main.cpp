/*
 * Runs the promo server until SIGINT or SIGTERM arrives, printing a line for each request. The
 * main thread only sets things up and then waits for the signal.
 */
#include <csignal>

#include <CLI/CLI.hpp>

#include "desktop/promo/PromoServer.h"

int main(int argumentCount, char** arguments) {
    std::uint16_t port = 8080;
    CLI::App commandLine(
        "Serves ads for three made-up apps on 127.0.0.1, and prints each request. A device profile "
        "names it with promoServer.",
        "tarnwick-promo-server");
    commandLine.add_option("--port", port, "The port to listen on; 0 takes a free one [8080]")->type_name("N");

    // Blocked before the server's threads start, so that none of them is interrupted.
    sigset_t quitSignals;
    sigemptyset(&quitSignals);
    for (const int signal : {SIGINT, SIGTERM}) sigaddset(&quitSignals, signal);
    // sigwait needs the signals blocked; otherwise their default action would end the process
    // without destroying the server.
    pthread_sigmask(SIG_BLOCK, &quitSignals, nullptr);
    // Buffers by line even when the output is a pipe, so that each request shows up at once.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    try {
        commandLine.parse(argumentCount, arguments);
        const Desktop::PromoServer server(port, [](const Desktop::PromoServer::Request& request) {
            // The {:?} escapes quotes and line breaks, which keeps a request on one line.
            fmt::print("{} {:?} {:?}\n", request.method, request.target, request.body);
        });
        fmt::print("Listening on {}\n", server.Address());
        int signal = 0;
        sigwait(&quitSignals, &signal);
        return 0;
    } catch (const CLI::Success& request) {
        return commandLine.exit(request);
    } catch (const std::exception& error) {
        fmt::print(stderr, "tarnwick-promo-server: {}\n", error.what());
        return 2;
    }
}
