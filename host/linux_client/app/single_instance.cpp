#include "host/linux_client/app/single_instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalSocket>
#include <QPointer>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <QUuid>

#include "host/linux_client/app/invoking_user.h"
#include "host/linux_client/app/root_private_folder.h"

namespace kavo::host::linux_client {
namespace {

constexpr const char* kInstanceRequestTag = "kavo-instance-v1";
constexpr const char* kInstanceReplyTag = "kavo-instance-ack-v1";
constexpr int kTakeOverPollMs = 100;
constexpr qint64 kTakeOverGiveUpMs = 30000;
constexpr char kRootRuntimeFolder[] = "/run/user/0";

// A decimal process id above 0 that is not this process: the whole field, digits only.
bool IsOtherProcessId(const QString& field, qint64* value) {
    if (field.isEmpty()) return false;
    for (QChar c : field) {
        if (c < u'0' || c > u'9') return false;
    }
    bool ok = false;
    const qint64 number = field.toLongLong(&ok);
    if (!ok || number <= 0 || number == QCoreApplication::applicationPid()) return false;
    *value = number;
    return true;
}

// The user at the other end of a connected local socket, so that no other account can raise
// or impersonate an instance.
bool PeerIsThisUser(int descriptor) {
    ucred credentials{};
    socklen_t size = sizeof credentials;
    if (descriptor < 0 ||
        ::getsockopt(descriptor, SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0) {
        return false;
    }
    return credentials.uid == ::getuid();
}

// Whether `path` is a socket of this user; anything else there is neither used nor removed.
bool IsOwnSocket(const QString& path) {
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISSOCK(status.st_mode) &&
           status.st_uid == ::getuid();
}

}  // namespace

QString SingleInstanceServerName(const QString& releaseVersion, std::uint32_t userId) {
    QString release = releaseVersion;
    for (QChar& c : release) {
        const char16_t unit = c.unicode();
        const bool keep = unit < 128
                              ? ((unit >= u'A' && unit <= u'Z') || (unit >= u'a' && unit <= u'z') ||
                                 (unit >= u'0' && unit <= u'9'))
                              : c.isLetterOrNumber();
        if (!keep) c = u'-';
    }
    return QStringLiteral("kavo-task-manager-%1-%2").arg(userId).arg(release);
}

QString SingleInstanceLockFolder() {
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!InvokingUser().hasValue) {
        return runtime.isEmpty()
                   ? QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)
                   : runtime;
    }
    // An elevated run's configuration folder is the desktop user's: the lock, its folders and
    // the socket would be made there as root by path, through any link the user placed. Root's
    // login runtime folder comes first, where elevated runs meet; the run's own runtime folder
    // goes with it, so there a later run finds nothing.
    for (const QString& candidate : {QString::fromLatin1(kRootRuntimeFolder), runtime}) {
        if (!candidate.isEmpty() && IsRootPrivateFolder(QFile::encodeName(candidate).toStdString()))
            return candidate;
    }
    return {};
}

SingleInstanceCoordinator::SingleInstanceCoordinator(const QString& releaseVersion,
                                                     std::uint32_t userId)
    : releaseVersion_(releaseVersion),
      serverName_(SingleInstanceServerName(releaseVersion, userId)) {}

SingleInstanceCoordinator::~SingleInstanceCoordinator() {
    // The socket goes before the lock: a successor that takes the lock next listens on the same
    // path, and a later close here would remove its socket.
    server_.close();
    if (lockDescriptor_ >= 0) ::close(lockDescriptor_);
    // Nobody else can find a folder of this run's own, so nothing of it is kept.
    if (!privateFolder_.empty()) {
        ::unlink(QFile::encodeName(socketPath_ + QStringLiteral(".instance")).constData());
        ::rmdir(privateFolder_.c_str());
    }
}

QString SingleInstanceCoordinator::LockFolder() {
    if (!privateFolder_.empty()) return QFile::decodeName(privateFolder_.c_str());
    const QString folder = SingleInstanceLockFolder();
    if (!folder.isEmpty() || !InvokingUser().hasValue) return folder;
    // Elevated without a runtime folder of root's: a folder of this run's own still spares the
    // start the search for an instance that no other run could reach.
    if (const auto made = MakeRootPrivateTemporaryFolder("kavo-instance-")) {
        privateFolder_ = *made;
        return QFile::decodeName(privateFolder_.c_str());
    }
    return {};
}

bool SingleInstanceCoordinator::TryLock() {
    if (lockDescriptor_ >= 0) return true;
    const QString folder = LockFolder();
    if (!folder.isEmpty()) socketPath_ = folder + u'/' + serverName_;
    if (folder.isEmpty() || !QDir().mkpath(folder)) return false;
    const QByteArray lockPath = QFile::encodeName(socketPath_ + QStringLiteral(".instance"));
    const int descriptor =
        ::open(lockPath.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (descriptor < 0) return false;
    struct stat status {};
    if (::fstat(descriptor, &status) == 0 && status.st_uid == ::getuid() &&
        S_ISREG(status.st_mode) && ::flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
        lockDescriptor_ = descriptor;
        return true;
    }
    ::close(descriptor);
    return false;
}

bool SingleInstanceCoordinator::Listen() {
    if (socketPath_.isEmpty()) return false;
    // A socket left by an instance of this user that died is replaced. Anything else there
    // is left alone (listening would rename over it).
    struct stat existing {};
    const QByteArray socketFile = QFile::encodeName(socketPath_);
    if (::lstat(socketFile.constData(), &existing) == 0 && !IsOwnSocket(socketPath_)) return false;
    if (IsOwnSocket(socketPath_)) QLocalServer::removeServer(socketPath_);
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_.listen(socketPath_)) return false;
    connect(&server_, &QLocalServer::newConnection, this, [this] { AcceptConnections(); });
    return true;
}

bool SingleInstanceCoordinator::ClaimInstance() {
    if (!TryLock() && ActivateRunningInstance()) return true;
    if (socketPath_.isEmpty()) return false;
    // Without the socket this process serves no later starts.
    if (!Listen()) return ActivateRunningInstance();
    return false;
}

void SingleInstanceCoordinator::TakeOverInstance() {
    if (TryLock()) {
        Listen();
        return;
    }
    if (socketPath_.isEmpty()) return;
    // The predecessor ends within seconds of starting this copy; past that, this copy stays
    // without the lock, as when none can be taken.
    auto* poll = new QTimer(this);
    poll->setInterval(kTakeOverPollMs);
    QElapsedTimer clock;
    clock.start();
    connect(poll, &QTimer::timeout, this, [this, poll, clock] {
        if (TryLock())
            Listen();
        else if (clock.elapsed() < kTakeOverGiveUpMs)
            return;
        poll->stop();
        poll->deleteLater();
    });
    poll->start();
}

void SingleInstanceCoordinator::SetActivationCallback(std::function<void()> callback) {
    activationCallback_ = std::move(callback);
    if (activationPending_ && activationCallback_) {
        activationPending_ = false;
        activationCallback_();
    }
}

bool SingleInstanceCoordinator::ActivateRunningInstance() {
    QElapsedTimer timer;
    timer.start();
    bool activated = SendActivationRequest();
    while (!activated && timer.elapsed() < 2000) {
        QThread::msleep(50);
        activated = SendActivationRequest();
    }
    return activated;
}

bool SingleInstanceCoordinator::SendActivationRequest() {
    if (socketPath_.isEmpty()) {
        const QString folder = SingleInstanceLockFolder();
        if (folder.isEmpty()) return false;
        socketPath_ = folder + u'/' + serverName_;
    }
    if (!IsOwnSocket(socketPath_)) return false;
    QLocalSocket socket;
    socket.connectToServer(socketPath_, QIODevice::ReadWrite);
    if (!socket.waitForConnected(100)) return false;
    if (!PeerIsThisUser(static_cast<int>(socket.socketDescriptor()))) return false;

    const QString token = QUuid::createUuid().toString(QUuid::WithoutBraces).toLower();
    const QByteArray line = QStringLiteral("%1|%2|%3|%4\n")
                                .arg(QLatin1StringView(kInstanceRequestTag), releaseVersion_, token,
                                     QString::number(QCoreApplication::applicationPid()))
                                .toUtf8();
    if (socket.write(line) != line.size()) return false;
    socket.flush();
    if (socket.bytesToWrite() > 0 && !socket.waitForBytesWritten(100)) return false;

    const QDeadlineTimer replyDeadline(250);
    while (!socket.canReadLine()) {
        if (!socket.waitForReadyRead(static_cast<int>(replyDeadline.remainingTime()))) break;
    }
    if (socket.bytesAvailable() == 0) return false;
    const QStringList fields = QString::fromUtf8(socket.readLine()).trimmed().split(u'|');
    if (fields.size() != 4 || fields[0] != QLatin1StringView(kInstanceReplyTag) ||
        fields[1] != releaseVersion_ || fields[2] != token) {
        return false;
    }
    qint64 responder = 0;
    if (!IsOtherProcessId(fields[3], &responder)) return false;
    struct stat status {};
    const QByteArray proc = "/proc/" + QByteArray::number(responder);
    return ::stat(proc.constData(), &status) == 0 && status.st_uid == ::getuid();
}

void SingleInstanceCoordinator::AcceptConnections() {
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
        if (!PeerIsThisUser(static_cast<int>(socket->socketDescriptor()))) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        QPointer<QLocalSocket> weak(socket);
        connect(socket, &QLocalSocket::readyRead, this, [this, weak] {
            if (weak) HandleActivationRequest(weak.data());
        });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        QTimer::singleShot(1000, socket, [socket] {
            socket->abort();
            socket->deleteLater();
        });
        if (socket->canReadLine()) HandleActivationRequest(socket);
    }
}

void SingleInstanceCoordinator::HandleActivationRequest(QLocalSocket* socket) {
    if (!socket->canReadLine()) return;
    const QByteArray raw = socket->readLine().trimmed();
    const QList<QByteArray> fields = raw.split('|');
    qint64 sender = 0;
    if (fields.size() != 4 || fields[0] != kInstanceRequestTag ||
        fields[1] != releaseVersion_.toUtf8() || fields[2].isEmpty() ||
        !IsOtherProcessId(QString::fromUtf8(fields[3]), &sender)) {
        socket->abort();
        return;
    }
    if (activationCallback_)
        activationCallback_();
    else
        activationPending_ = true;
    const QByteArray reply =
        QStringLiteral("%1|%2|%3|%4\n")
            .arg(QLatin1StringView(kInstanceReplyTag), releaseVersion_,
                 QString::fromUtf8(fields[2]), QString::number(QCoreApplication::applicationPid()))
            .toUtf8();
    socket->write(reply);
    socket->flush();
    socket->disconnectFromServer();
}

}  // namespace kavo::host::linux_client
