#pragma once

#include <QLocalServer>
#include <QObject>
#include <QString>
#include <cstdint>
#include <filesystem>
#include <functional>

class QLocalSocket;

// One interactive instance per user and release: the running instance holds a lock file and
// answers activation requests on a local socket; a later start asks it to come forward.
namespace kavo::host::linux_client {

class SingleInstanceCoordinator : public QObject {
  public:
    SingleInstanceCoordinator(const QString& releaseVersion, std::uint32_t userId);
    ~SingleInstanceCoordinator() override;
    SingleInstanceCoordinator(const SingleInstanceCoordinator&) = delete;
    SingleInstanceCoordinator& operator=(const SingleInstanceCoordinator&) = delete;

    // Takes the lock and listens, or activates the running instance. True when a running
    // instance was activated and this process should end.
    bool ClaimInstance();
    // For a language relaunch: the copy that started this one holds the lock until it has
    // ended. Takes the lock and listens once it is free, trying on the event loop for a while,
    // and never activates that copy.
    void TakeOverInstance();
    void SetActivationCallback(std::function<void()> callback);
    bool ActivateRunningInstance();
    bool SendActivationRequest();
    void HandleActivationRequest(QLocalSocket* socket);

    const QString& ServerName() const { return serverName_; }
    // The socket's full path; empty until the lock folder is known.
    const QString& SocketPath() const { return socketPath_; }
    bool HoldsLock() const { return lockDescriptor_ >= 0; }
    bool IsListening() const { return server_.isListening(); }

  private:
    // SingleInstanceLockFolder, or in an elevated run without one a private folder made once.
    QString LockFolder();
    // Opens and locks the lock file; true when this process holds the lock.
    bool TryLock();
    // Listens on the socket path unless something other than a socket of this user is there.
    bool Listen();
    void AcceptConnections();

    QString releaseVersion_;
    QString serverName_;
    QString socketPath_;
    QLocalServer server_;
    std::function<void()> activationCallback_;
    int lockDescriptor_ = -1;
    bool activationPending_ = false;
    // The private folder LockFolder made, removed with the coordinator; empty when none.
    std::filesystem::path privateFolder_;
};

// "kavo-task-manager-<uid>-<release>", the release reduced to letters, digits and "-".
QString SingleInstanceServerName(const QString& releaseVersion, std::uint32_t userId);

// The folder of the lock file and the socket: the user's runtime folder, else the
// application configuration folder; empty when neither is known. An elevated run takes only
// a folder of root's alone: the runtime folder, else /run/user/0, else none.
QString SingleInstanceLockFolder();

}  // namespace kavo::host::linux_client
