// A second start on a data folder that already has its game brings that game forward instead
// of opening another: the running game listens on a local socket named after the folder's
// instance lock, and the second start sends it one request before it ends. The socket is a
// plain Unix one in the temporary folder (the place and the protocol of a Qt local server), so
// that the program loads no network library for it.
#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <string>
#include <vector>

class QSocketNotifier;

namespace marevold::ui {

class MainWindow;

// The socket name that belongs to an instance lock file.
QString InstanceChannelName(const QString& lockPath);

// How long a second start waits at most for the running game to take its request.
inline constexpr int kBringForwardBudgetMs = 150;

// The second start's side: asks the game holding the lock to come forward. Returns whether the
// request was handed over; a missing, dead or stuck listener costs at most the budget.
bool AskRunningGameToShow(const QString& lockPath, int budgetMs = kBringForwardBudgetMs);

// The running game's side: listens while the game holds its lock and reports each request.
class InstanceChannel : public QObject {
    Q_OBJECT
  public:
    explicit InstanceChannel(const QString& lockPath, QObject* parent = nullptr);
    ~InstanceChannel() override;

    bool Listening() const;

  signals:
    void ShowRequested();

  private:
    struct Connection;
    void Accept();
    void Read(Connection& connection);
    void Drop(const Connection& connection);

    std::string path_;
    int fd_ = -1;
    QSocketNotifier* acceptor_ = nullptr;
    std::vector<std::unique_ptr<Connection>> connections_;
};

// Shows the main window in front with the keyboard: out of the tray when it is hidden there,
// back to its normal size when it is minimised.
void BringForward(MainWindow& window);

}  // namespace marevold::ui
