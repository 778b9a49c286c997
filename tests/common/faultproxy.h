// A loopback TCP proxy between the program and the test server that fails as an office network
// does: it passes everything through until told to cut a connection at the next request whose
// statement begins with a given word ("COMMIT", "INSERT"). It reads the client's side as
// PostgreSQL protocol messages (a request ends with a simple query or a Sync) and passes the
// server's side as it comes. It runs on a thread of its own, since the test's thread waits inside
// the driver.
#pragma once

#include <QString>

#include <memory>

class FaultProxy
{
public:
    // How the connection is cut at the request.
    enum class Cut {
        AnswerLost,  // the server gets the request; its answer is dropped and both sides closed
        HalfOpen,    // the server gets the request; its answer is dropped, the workstation's side
                     // closed, the server's kept open as a dead peer leaves it
        RequestLost, // the request never reaches the server; the workstation's side closed, the
                     // server's kept open
        AnswerSwallowed, // the server gets the request; its answer (and all after it) is dropped
                         // while both sides stay open, as a server silent for that request
    };

    FaultProxy(const QString &serverHost, int serverPort); // listens on 127.0.0.1
    ~FaultProxy();
    FaultProxy(const FaultProxy &) = delete;
    FaultProxy &operator=(const FaultProxy &) = delete;

    int port() const;
    // Cuts the next request (the next `times` requests), on any connection, whose statement
    // begins with `statement`.
    void cutAt(const QString &statement, Cut how, int times = 1);
    bool armed() const; // a cut asked for has not happened yet
    void disarm();
    int cuts() const; // cuts made so far
    // While refusing, a new connection is closed at once, as a server that cannot be reached.
    void refuseConnections(bool refuse);
    // While silent, a new connection is taken but never answered, as a server that has stopped
    // (the connect waits for its limit); such connections are closed when the silence ends.
    void silenceConnections(bool silent);
    int connectionsAsked() const; // new connections asked for so far, refused or silent too
    // Closes the server's sides kept open (the server sees its sessions end), and both sides of
    // a connection whose answer is swallowed (the workstation's wait ends).
    void closeKeptSides();

private:
    struct Private;
    std::unique_ptr<Private> d;
};
