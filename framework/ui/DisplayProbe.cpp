#include "ui/DisplayProbe.h"

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Whether a connection begun without blocking is made: a stopped or far
// server must not hold up the exit for long.
bool ConnectionMade(int descriptor)
{
    pollfd waiting { descriptor, POLLOUT, 0 };
    int error = 0;
    socklen_t errorLength = sizeof error;
    return poll(&waiting, 1, 2000) == 1 && getsockopt(descriptor, SOL_SOCKET, SO_ERROR, &error, &errorLength) == 0
        && error == 0;
}

bool Connects(int family, int type, const sockaddr* address, socklen_t length)
{
    int descriptor = socket(family, type | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (descriptor < 0)
        return false;
    bool connects = connect(descriptor, address, length) == 0 || (errno == EINPROGRESS && ConnectionMade(descriptor));
    close(descriptor);
    return connects;
}

// The server listens on an abstract socket and on a file of the same name;
// either will do, as for Xlib.
bool LocalConnects(const std::string& number)
{
    const std::string path = "/tmp/.X11-unix/X" + number;
    for (bool abstract : { true, false }) {
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path + abstract, path.data(), path.size());
        auto length = socklen_t(offsetof(sockaddr_un, sun_path) + abstract + path.size());
        if (Connects(AF_UNIX, SOCK_STREAM, reinterpret_cast<sockaddr*>(&address), length))
            return true;
    }
    return false;
}

bool TcpConnects(const std::string& host, int number)
{
    addrinfo hints {};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(6000 + number).c_str(), &hints, &found) != 0)
        return false;
    bool connects = false;
    for (auto* entry = found; entry && !connects; entry = entry->ai_next)
        connects = Connects(entry->ai_family, entry->ai_socktype, entry->ai_addr, entry->ai_addrlen);
    freeaddrinfo(found);
    return connects;
}

}

bool DisplayAcceptsConnections(const std::string& display)
{
    auto colon = display.rfind(':');
    if (colon == std::string::npos)
        return false;
    std::string host = display.substr(0, colon);
    std::string number = display.substr(colon + 1, display.find('.', colon) - colon - 1);
    if (number.empty() || number.size() > 5 || number.find_first_not_of("0123456789") != std::string::npos)
        return false;
    if (host.empty() || host == "unix")
        return LocalConnects(number);
    return TcpConnects(host, std::stoi(number));
}
