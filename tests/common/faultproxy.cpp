/*
 * Stands between a client and a PostgreSQL server on the loopback interface and breaks connections
 * at a chosen statement. One thread, in Private::run(), polls the sockets, splits the client's
 * bytes into protocol messages and passes them on, while the server's bytes go back unparsed.
 * cutAt() arms a word; the first request that begins with it moves its Link out of Passing, and
 * the Cut decides which side is closed, kept or left waiting. The public methods only set flags,
 * under the mutex or as atomics, and where it matters wake the thread through a pipe.
 */
#include "tests/common/faultproxy.h"

#include <QByteArray>
#include <QtEndian>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// The startup packet's requests for encryption, answered by one byte before the real start.
constexpr quint32 kSslRequest = 80877103;
constexpr quint32 kGssRequest = 80877104;

// Each message is passed on as it is read: without this, small sends wait for the peer's
// delayed acknowledgement.
void noDelay(int fd)
{
    const int on = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

// Repeats until everything is sent, as send() may take only part of the data. MSG_NOSIGNAL turns a
// write to a closed peer into an error return; otherwise SIGPIPE would end the whole process.
bool sendAll(int fd, const char *data, qsizetype size)
{
    while (size > 0) {
        const ssize_t n = ::send(fd, data, size_t(size), MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        data += n;
        size -= n;
    }
    return true;
}

// The statement text of a simple query ('Q') or a Parse ('P'), else empty.
QByteArray statementOf(char type, const QByteArray &body)
{
    if (type == 'Q')
        return body.left(body.indexOf('\0'));
    if (type == 'P') {
        // A Parse body starts with the statement's name, then its text, each ended by a zero byte:
        // "s1", 0, "SELECT 1", 0 gives "SELECT 1". An unnamed statement has nameEnd 0.
        const qsizetype nameEnd = body.indexOf('\0');
        if (nameEnd < 0)
            return {};
        const QByteArray rest = body.mid(nameEnd + 1);
        return rest.left(rest.indexOf('\0'));
    }
    return {};
}

// Tells whether the statement starts with the word, ignoring case and leading space. A leading
// "BEGIN;" is skipped, so "BEGIN; update t" matches "UPDATE". This is a plain prefix test: "UP"
// would match as well.
bool begins(QByteArray text, const QByteArray &word)
{
    text = text.trimmed();
    if (text.toUpper().startsWith("BEGIN;"))
        text = text.mid(6).trimmed();
    return text.toUpper().startsWith(word.toUpper());
}

} // namespace

struct FaultProxy::Private
{
    // Passing forwards both ways. Matched means the armed word was found and the request is not
    // complete yet. AwaitingAnswer has closed the client and waits for the server's reply or the
    // deadline. Swallowing keeps both sides open but drops what either sends.
    enum class State { Passing, Matched, AwaitingAnswer, Swallowing };
    struct Link
    {
        // -1 marks a closed side; poll() ignores negative descriptors, and a link with both sides
        // at -1 is removed.
        int client = -1;
        int server = -1;
        QByteArray pending; // the client's bytes not yet a whole message
        // True until the real startup packet has passed; such packets have no type byte and are
        // framed differently.
        bool startup = true;
        State state = State::Passing;
        Cut how = Cut::AnswerLost;
        Clock::time_point deadline;
    };

    QByteArray host;
    int serverPort = 0;
    int listenFd = -1;
    int listenPort = 0;
    // A byte written to wake[1] ends the thread's poll() early, so a changed flag is seen at once.
    int wake[2] = {-1, -1};
    std::atomic<bool> stop{false};
    std::thread thread;
    std::vector<Link> links;
    std::vector<int> kept; // servers' sides kept open after a cut

    mutable std::mutex mutex; // guards the cut asked for and the counts
    QByteArray word;          // empty: none armed
    Cut how = Cut::AnswerLost;
    int times = 0; // cuts still to make at the word
    int cuts = 0;
    bool closeKept = false;
    std::atomic<bool> refusing{false};
    std::atomic<bool> silent{false};
    std::atomic<int> asked{0};
    std::vector<int> unanswered; // connections taken while silent

    int connectServer() const
    {
        // Connects with a blocking call on the proxy's thread, so the other links wait meanwhile.
        // The host must be a numeric IPv4 address, because inet_pton() looks up no names.
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(quint16(serverPort));
        ::inet_pton(AF_INET, host.constData(), &a.sin_addr);
        if (::connect(fd, reinterpret_cast<sockaddr *>(&a), sizeof a) != 0) {
            ::close(fd);
            return -1;
        }
        noDelay(fd);
        return fd;
    }

    void closeClient(Link &l)
    {
        if (l.client >= 0)
            ::close(l.client);
        l.client = -1;
    }
    void closeServer(Link &l)
    {
        if (l.server >= 0)
            ::close(l.server);
        l.server = -1;
    }
    // Hands the descriptor over to `kept` and clears it in the link, so that removing the link
    // does not end the server's session.
    void keepServer(Link &l)
    {
        if (l.server >= 0)
            kept.push_back(l.server);
        l.server = -1;
    }

    // A whole message from the client: passed on, or the request it belongs to cut.
    void clientMessage(Link &l, char type, const QByteArray &whole, const QByteArray &body)
    {
        // Only a passing link can match, so one request is never counted twice. The lock covers
        // the word, the count and the kind of cut, which the test's thread may change at any time.
        if (l.state == State::Passing && (type == 'Q' || type == 'P')) {
            std::lock_guard<std::mutex> lock(mutex);
            if (!word.isEmpty() && begins(statementOf(type, body), word)) {
                l.state = State::Matched;
                l.how = how;
                // With times = 2 the first match leaves 1 and the word stays armed; the second
                // leaves 0 and disarms it.
                if (--times <= 0)
                    word.clear();
                ++cuts;
            }
        }
        if (l.state != State::Matched) {
            // In the other states the client's message is dropped here.
            if (l.state == State::Passing && !sendAll(l.server, whole.constData(), whole.size()))
                closeClient(l);
            return;
        }
        if (l.how != Cut::RequestLost)
            sendAll(l.server, whole.constData(), whole.size());
        // A simple query is complete in one message. An extended one runs from Parse to Sync
        // ('S'), so the messages in between are forwarded, or withheld for RequestLost, before the
        // cut is made.
        if (type != 'Q' && type != 'S')
            return; // the request goes on
        if (l.how == Cut::AnswerSwallowed) {
            l.state = State::Swallowing;
            return;
        }
        closeClient(l);
        // The server never saw the end of this request. Its side stays open, so it notices no lost
        // client, and the link, now without descriptors, goes away.
        if (l.how == Cut::RequestLost) {
            keepServer(l);
            l.state = State::Passing;
            return;
        }
        l.state = State::AwaitingAnswer;
        // Gives the server time to carry out the request before its side is dealt with; the
        // deadline keeps a silent server from holding the link forever.
        l.deadline = Clock::now() + std::chrono::seconds(3);
    }

    void readClient(Link &l)
    {
        char buffer[16384];
        const ssize_t n = ::recv(l.client, buffer, sizeof buffer, 0);
        if (n <= 0) {
            closeClient(l);
            if (l.state != State::AwaitingAnswer)
                closeServer(l);
            return;
        }
        l.pending.append(buffer, n);
        // One read may bring several messages or only part of one. Whole messages are taken off
        // the front of `pending`, and the rest waits for the next read.
        for (;;) {
            // Handling the previous message may have closed the client; what it sent after that is
            // dropped.
            if (l.client < 0)
                return;
            if (l.startup) {
                // A startup packet has a four-byte length, which counts itself, and then a
                // four-byte code, so nothing can be decided below eight bytes.
                if (l.pending.size() < 8)
                    return;
                const quint32 size = qFromBigEndian<quint32>(l.pending.constData());
                if (quint32(l.pending.size()) < size)
                    return;
                const QByteArray whole = l.pending.left(size);
                l.pending.remove(0, size);
                const quint32 code = qFromBigEndian<quint32>(whole.constData() + 4);
                // After a request for encryption the client sends another startup packet, so the
                // untyped framing stays in force.
                l.startup = code == kSslRequest || code == kGssRequest;
                sendAll(l.server, whole.constData(), whole.size());
                continue;
            }
            if (l.pending.size() < 5)
                return;
            // The length counts itself but not the type byte, hence size + 1. A 'Q' with "SELECT
            // 1" and its zero byte has length 4 + 9 = 13 and takes 14 bytes; the body starts at
            // byte 5.
            const quint32 size = qFromBigEndian<quint32>(l.pending.constData() + 1);
            if (quint32(l.pending.size()) < size + 1)
                return;
            const QByteArray whole = l.pending.left(size + 1);
            l.pending.remove(0, size + 1);
            clientMessage(l, whole.at(0), whole, whole.mid(5));
        }
    }

    void readServer(Link &l)
    {
        char buffer[16384];
        const ssize_t n = ::recv(l.server, buffer, sizeof buffer, 0);
        if (n <= 0) {
            closeServer(l);
            closeClient(l);
            return;
        }
        // The first bytes from the server count as the answer, whatever they contain.
        if (l.state == State::AwaitingAnswer) {
            finishCut(l); // the answer came, and is dropped
            return;
        }
        // The bytes were still read above; left in the socket, they would make each poll() return
        // immediately.
        if (l.state == State::Swallowing)
            return;
        if (l.client >= 0 && !sendAll(l.client, buffer, n))
            closeServer(l);
    }

    void finishCut(Link &l)
    {
        // HalfOpen leaves the server believing its client is still there; the other cuts that wait
        // for an answer close its side too.
        if (l.how == Cut::HalfOpen)
            keepServer(l);
        else
            closeServer(l);
        l.state = State::Passing;
    }

    void run()
    {
        while (!stop) {
            {
                // The requests of other threads are carried out here, at the top of a turn, before
                // descriptors are gathered for poll(), so no closed one gets into the list.
                std::lock_guard<std::mutex> lock(mutex);
                if (closeKept) {
                    for (const int fd : kept)
                        ::close(fd);
                    kept.clear();
                    // Swallowed links still hold both of their sockets, so they are released
                    // together with the kept ones.
                    for (Link &l : links) {
                        if (l.state == State::Swallowing) {
                            closeClient(l);
                            closeServer(l);
                        }
                    }
                    closeKept = false;
                }
            }
            // Once silence is lifted, the clients left waiting are closed rather than connected
            // late; they have to connect again.
            if (!silent) {
                for (const int fd : unanswered)
                    ::close(fd);
                unanswered.clear();
            }
            // Slot 0 is the listener, slot 1 the wake pipe, and link i has slots 2 + 2i and 3 +
            // 2i: link 1 uses 4 and 5. A closed side keeps its slot with -1, so the sums hold.
            std::vector<pollfd> fds{{listenFd, POLLIN, 0}, {wake[0], POLLIN, 0}};
            for (const Link &l : links) {
                fds.push_back({l.client, POLLIN, 0});
                fds.push_back({l.server, POLLIN, 0});
            }
            ::poll(fds.data(), fds.size(), 100);
            if (fds[1].revents) {
                // Several wake bytes may have gathered; one read takes up to 64, as a single turn
                // serves them all.
                char drain[64];
                [[maybe_unused]] const ssize_t n = ::read(wake[0], drain, sizeof drain);
            }
            for (size_t i = 0; i < links.size(); ++i) {
                Link &l = links[i];
                const short clientEvents = fds[2 + 2 * i].revents;
                const short serverEvents = fds[3 + 2 * i].revents;
                if (l.client >= 0 && clientEvents)
                    readClient(l);
                // Tested again because readClient() may just have closed this side.
                if (l.server >= 0 && serverEvents)
                    readServer(l);
                // The poll() above waits at most 100 ms, so a deadline is noticed soon after it
                // passes even without traffic.
                if (l.state == State::AwaitingAnswer && Clock::now() > l.deadline)
                    finishCut(l);
            }
            // Only after the loop: removing a link earlier would shift the others away from their
            // poll slots.
            std::erase_if(links, [](const Link &l) { return l.client < 0 && l.server < 0; });
            if (fds[0].revents & POLLIN) {
                const int client = ::accept(listenFd, nullptr, nullptr);
                // Counts refused and silent connections too.
                if (client >= 0)
                    ++asked;
                if (client >= 0 && refusing) {
                    ::close(client);
                } else if (client >= 0 && silent) {
                    // Accepted but never read, so the client is connected and waits for a reply.
                    unanswered.push_back(client);
                } else if (client >= 0) {
                    noDelay(client);
                    const int server = connectServer();
                    if (server < 0)
                        ::close(client);
                    else
                        links.push_back(
                            {client, server, {}, true, State::Passing, Cut::AnswerLost, {}});
                }
            }
        }
        for (Link &l : links) {
            closeClient(l);
            closeServer(l);
        }
        for (const int fd : kept)
            ::close(fd);
        for (const int fd : unanswered)
            ::close(fd);
    }
};

FaultProxy::FaultProxy(const QString &serverHost, int serverPort) : d(std::make_unique<Private>())
{
    d->host = serverHost.toLatin1();
    d->serverPort = serverPort;
    d->listenFd = ::socket(AF_INET, SOCK_STREAM, 0);
    const int on = 1;
    ::setsockopt(d->listenFd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free one; getsockname() then reads back which, for port() to
    // report.
    a.sin_port = 0;
    socklen_t length = sizeof a;
    if (::bind(d->listenFd, reinterpret_cast<sockaddr *>(&a), sizeof a) != 0 ||
        ::listen(d->listenFd, 16) != 0 ||
        ::getsockname(d->listenFd, reinterpret_cast<sockaddr *>(&a), &length) != 0)
        qFatal("the fault proxy cannot listen");
    d->listenPort = ntohs(a.sin_port);
    if (::pipe(d->wake) != 0)
        qFatal("the fault proxy cannot make its pipe");
    // Started last, as the thread uses the listener and the pipe from its first turn.
    d->thread = std::thread([this] { d->run(); });
}

FaultProxy::~FaultProxy()
{
    // The order matters: set the flag, wake the thread, wait for it, and only then close the
    // descriptors it was polling.
    d->stop = true;
    [[maybe_unused]] const ssize_t n = ::write(d->wake[1], "x", 1);
    d->thread.join();
    ::close(d->listenFd);
    ::close(d->wake[0]);
    ::close(d->wake[1]);
}

int FaultProxy::port() const
{
    return d->listenPort;
}

void FaultProxy::cutAt(const QString &statement, Cut how, int times)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    // Replaces whatever was armed before; an empty statement arms nothing. The total in `cuts`
    // carries on across calls.
    d->word = statement.toUtf8();
    d->how = how;
    d->times = times;
}

bool FaultProxy::armed() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return !d->word.isEmpty();
}

void FaultProxy::disarm()
{
    std::lock_guard<std::mutex> lock(d->mutex);
    // A link that has already matched still goes through with its cut.
    d->word.clear();
}

int FaultProxy::cuts() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->cuts;
}

void FaultProxy::refuseConnections(bool refuse)
{
    // Needs no wake-up: the flag is read after each accept(), and a new connection ends the poll()
    // by itself.
    d->refusing = refuse;
}

void FaultProxy::silenceConnections(bool silent)
{
    d->silent = silent;
    // Wakes the thread so that, when silence ends, the waiting clients are closed without sitting
    // out the poll() timeout.
    [[maybe_unused]] const ssize_t n = ::write(d->wake[1], "x", 1);
}

int FaultProxy::connectionsAsked() const
{
    return d->asked;
}

void FaultProxy::closeKeptSides()
{
    {
        std::lock_guard<std::mutex> lock(d->mutex);
        d->closeKept = true; // done by the proxy's thread, which alone touches its sockets
    }
    // Written after the lock is released, so the woken thread need not wait for it. The call may
    // return before the sockets are closed.
    [[maybe_unused]] const ssize_t n = ::write(d->wake[1], "x", 1);
}
