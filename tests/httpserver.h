#pragma once

// A small HTTP/1.1 server for the update tests. It listens on 127.0.0.1 only,
// answers each request with the canned answer for its path and then closes
// the connection. It reads at most a few kilobytes of a request, writes at
// most a bounded body, drops any connection after a few seconds and stops
// listening on its own after a few minutes. With a TLS configuration it speaks
// https instead.

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QPointer>
#include <QSslConfiguration>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <memory>

class HttpServer : public QObject {
  public:
    struct Answer {
        enum class Body {
            whole,    // the body, then the connection closes
            cutShort, // announces twice the body's size, sends the body, closes
            endless,  // sends filler until the client goes away (bounded)
            silent,   // reads the request and never answers
            held,     // sends the status line and the first heldBytes of the body,
                      // then waits for release()
            raw,      // sends the body as it is, with no status line or headers
                      // before it, then closes
        };
        int status = 200;
        QByteArray body;
        bool announceLength = true; // Content-Length, or a body ended by closing
        Body kind = Body::whole;
        qsizetype heldBytes = 0;
        QByteArray location; // for redirects
    };

    static constexpr int connectionLifetimeMs = 20000;
    static constexpr int serverLifetimeMs = 240000;
    static constexpr qsizetype requestLimit = 16 * 1024;
    static constexpr qsizetype endlessLimit = 64 * 1024 * 1024;

    explicit HttpServer(const QSslConfiguration* tls = nullptr) {
        if (tls) {
            auto* secure = new QSslServer(this);
            secure->setSslConfiguration(*tls);
            secure->setHandshakeTimeout(5000);
            listener = secure;
        } else {
            listener = new QTcpServer(this);
        }
        scheme = tls ? "https" : "http";
        // A TLS connection is pending only once its handshake is done.
        connect(listener, &QTcpServer::newConnection, this, &HttpServer::accept);
        connect(listener, &QTcpServer::pendingConnectionAvailable, this, &HttpServer::accept);
        listener->listen(QHostAddress::LocalHost, 0);
        QTimer::singleShot(serverLifetimeMs, this, [this] { listener->close(); });
    }

    bool listening() const { return listener->isListening(); }

    // The server's address with the given path, e.g. "/classes/programs/".
    QUrl url(const QString& path) const {
        return QUrl(QStringLiteral("%1://127.0.0.1:%2%3")
                        .arg(QLatin1String(scheme))
                        .arg(listener->serverPort())
                        .arg(path));
    }

    void answer(const QByteArray& path, const Answer& answer) { answers[path] = answer; }

    // How often a path was asked for.
    int requests(const QByteArray& path) const { return int(asked.count(path)); }
    int requests() const { return int(asked.size()); }

    // Sends the rest of every held body and closes those connections.
    void release() {
        for (const auto& held : std::as_const(waiting)) {
            if (!held.socket) continue;
            held.socket->write(held.rest);
            finish(held.socket);
        }
        waiting.clear();
    }

  private:
    struct Held {
        QPointer<QTcpSocket> socket;
        QByteArray rest;
    };

    void accept() {
        while (QTcpSocket* socket = listener->nextPendingConnection()) {
            socket->setParent(this);
            QTimer::singleShot(connectionLifetimeMs, socket, [socket] { socket->abort(); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            auto request = std::make_shared<QByteArray>();
            auto answered = std::make_shared<bool>(false);
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket, request, answered] {
                if (*answered) {
                    socket->readAll(); // nothing more is asked of a connection
                    return;
                }
                *request += socket->read(requestLimit + 1 - request->size());
                if (request->size() > requestLimit) {
                    socket->abort();
                    return;
                }
                const qsizetype end = request->indexOf("\r\n\r\n");
                if (end < 0) return;
                const QList<QByteArray> line = request->left(request->indexOf("\r\n")).split(' ');
                *answered = true;
                respond(socket, line.size() >= 2 ? line.at(1) : QByteArray());
            });
        }
    }

    void respond(QTcpSocket* socket, const QByteArray& path) {
        asked.append(path);
        Answer missing;
        missing.status = 404;
        missing.body = "not here";
        const Answer answer = answers.value(path, missing);
        if (answer.kind == Answer::Body::silent) return;
        if (answer.kind == Answer::Body::raw) {
            socket->write(answer.body);
            finish(socket);
            return;
        }

        QByteArray head = "HTTP/1.1 " + QByteArray::number(answer.status) + " " +
                          reason(answer.status) + "\r\nConnection: close\r\n" +
                          "Content-Type: application/octet-stream\r\n";
        if (!answer.location.isEmpty()) head += "Location: " + answer.location + "\r\n";
        const qsizetype announced =
            answer.kind == Answer::Body::cutShort ? 2 * answer.body.size() : answer.body.size();
        if (answer.announceLength && answer.kind != Answer::Body::endless)
            head += "Content-Length: " + QByteArray::number(announced) + "\r\n";
        socket->write(head + "\r\n");

        switch (answer.kind) {
        case Answer::Body::whole:
        case Answer::Body::cutShort:
            socket->write(answer.body);
            finish(socket);
            break;
        case Answer::Body::held:
            socket->write(answer.body.left(answer.heldBytes));
            waiting.append({socket, answer.body.mid(answer.heldBytes)});
            break;
        case Answer::Body::endless: {
            auto sent = std::make_shared<qsizetype>(0);
            const auto more = [socket, sent] {
                while (socket->bytesToWrite() < 256 * 1024 && *sent < endlessLimit) {
                    socket->write(QByteArray(16 * 1024, '9'));
                    *sent += 16 * 1024;
                }
                if (*sent >= endlessLimit) socket->disconnectFromHost();
            };
            connect(socket, &QTcpSocket::bytesWritten, socket, more);
            more();
            break;
        }
        case Answer::Body::silent:
        case Answer::Body::raw:
            break;
        }
    }

    static void finish(QTcpSocket* socket) { socket->disconnectFromHost(); }

    static QByteArray reason(int status) {
        switch (status) {
        case 200:
            return "OK";
        case 302:
            return "Found";
        case 404:
            return "Not Found";
        case 500:
            return "Internal Server Error";
        default:
            return "Status";
        }
    }

    QTcpServer* listener = nullptr;
    const char* scheme = "http";
    QHash<QByteArray, Answer> answers;
    QList<QByteArray> asked;
    QList<Held> waiting;
};
