#include "ui/DisplayProbe.h"

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

class Socket {
public:
    explicit Socket(int descriptor)
        : descriptor_(descriptor)
    {
    }
    ~Socket()
    {
        if (descriptor_ >= 0)
            close(descriptor_);
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    int Descriptor() const { return descriptor_; }

private:
    int descriptor_;
};

// A stopped or far server must not hold up the exit for long.
bool Connects(int family, int type, const sockaddr* address, socklen_t length)
{
    Socket socket(::socket(family, type | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (socket.Descriptor() < 0)
        return false;
    if (connect(socket.Descriptor(), address, length) == 0)
        return true;
    if (errno != EINPROGRESS)
        return false;
    pollfd waiting { socket.Descriptor(), POLLOUT, 0 };
    int error = 0;
    socklen_t errorLength = sizeof error;
    return poll(&waiting, 1, 2000) == 1
        && getsockopt(socket.Descriptor(), SOL_SOCKET, SO_ERROR, &error, &errorLength) == 0 && error == 0;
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
