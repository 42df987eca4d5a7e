#include "windows/windowdownload.h"

#include "model/state.h"
#include "windows/about.h"
#include "windows/controls.h"
#include "windows/window1.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkInformation>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPalette>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QTemporaryFile>
#include <QTimer>
#include <QUrl>
#include <QVersionNumber>
#include <algorithm>

using namespace Module1;

namespace {

QPointer<WindowDownload> instance;
bool checking = false;

QString connectionFailed() {
    return QStringLiteral("Web connection was unsuccessful.") + CR +
           QStringLiteral("Please check network or use a browser to access link.");
}

QString linkProblem() {
    return QStringLiteral("There is a problem with the update link.") + CR +
           QStringLiteral("Please use a browser to access link.");
}

QString downloadUnsuccessful() {
    return QStringLiteral("The download was unsuccessful; nothing was saved.") + CR +
           QStringLiteral("Please check network or use a browser to access link.");
}

QString savingUnsuccessful() {
    return QStringLiteral("The archive could not be saved on the desktop.") + CR +
           QStringLiteral("Please use a browser to access link.");
}

QString savedNotOpened(const QString& name) {
    return QStringLiteral("The archive was saved on the desktop as %1.").arg(name) + CR +
           QStringLiteral("It could not be opened; please open it from there.");
}

bool networkAvailable() {
    if (const auto& ask = WindowDownload::platform().networkAvailable) return ask();
    static const bool loaded =
        QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
    const QNetworkInformation* information = QNetworkInformation::instance();
    // Without an answer from the system the network is taken to be there; a
    // request that cannot be made says so soon enough.
    if (!loaded || !information) return true;
    return information->reachability() != QNetworkInformation::Reachability::Disconnected;
}

// Only secure connections reach the update folder.
bool usableAddress(const QUrl& address) {
    if (!address.isValid() || address.host().isEmpty()) return false;
    const QString scheme = address.scheme();
    return scheme == QLatin1String("https") ||
           (scheme == QLatin1String("http") && WindowDownload::platform().allowPlainHttp);
}

// The published version, or empty when the reply is not a version text: not
// UTF-8, empty, more than one line, longer than a version is, or not starting
// with a version number. White space around it does not count.
QString publishedVersion(const QByteArray& body) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = QString(utf8.decode(body)).trimmed();
    if (utf8.hasError() || text.isEmpty() || text.size() > WindowDownload::versionTextLimit)
        return {};
    const bool controls = std::any_of(text.begin(), text.end(), [](QChar c) {
        return c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
               c == QChar::ParagraphSeparator;
    });
    if (controls) return {};
    qsizetype rest = 0;
    if (QVersionNumber::fromString(text, &rest).isNull()) return {};
    if (rest < text.size() && !text.at(rest).isSpace()) return {};
    return text;
}

// Below, at or above zero as version a is older than, the same as or newer
// than version b. The leading version numbers decide, part by part as numbers
// (10.0 is newer than 3.30); only when they are equal are the texts compared,
// without regard to letter case, a text that begins the other being the older.
int compareVersions(const QString& a, const QString& b) {
    const int byNumber =
        QVersionNumber::compare(QVersionNumber::fromString(a), QVersionNumber::fromString(b));
    if (byNumber != 0) return byNumber;
    return a.compare(b, Qt::CaseInsensitive);
}

QString desktopFolder() {
    const QString& chosen = WindowDownload::platform().desktopFolder;
    return chosen.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DesktopLocation)
                            : chosen;
}

bool openArchive(const QString& file) {
    if (const auto& open = WindowDownload::platform().openFile) return open(file);
    return QDesktopServices::openUrl(QUrl::fromLocalFile(file));
}

// Server text is shown as it is, never read as markup.
QLabel* plainLabel(QWidget* parent, const QString& name, const QString& text, QRect at) {
    QLabel* label = makeLabel(parent, name, {}, at);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setText(text);
    return label;
}

// The wait cursor for as long as the version request runs.
struct Busy {
    Busy() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Busy() { QGuiApplication::restoreOverrideCursor(); }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;
};

} // namespace

WindowDownload::Platform& WindowDownload::platform() {
    static Platform current;
    return current;
}

void WindowDownload::open() {
    if (checking) return; // the window is still being opened
    if (!instance) {
        checking = true;
        auto* window = new WindowDownload;
        instance = window;
        window->opening();
        checking = false;
    }
    if (!instance) return;
    instance->show();
    instance->raise();
    instance->activateWindow();
}

WindowDownload::WindowDownload()
    : QWidget(&Window1::instance(), Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("WindowDownload"));
    setWindowTitle(tr("Update"));
    setFixedSize(370, 200);
    setAttribute(Qt::WA_DeleteOnClose);

    QLabel* name = plainLabel(this, QStringLiteral("StaticText3"), QStringLiteral("Quarzel"),
                              QRect(17, 13, 100, 20));
    QFont bold = name->font();
    bold.setBold(true);
    name->setFont(bold);

    QLabel* credit =
        plainLabel(this, QStringLiteral("Label1"),
                   QString::fromUtf8("\u00a9 Quarzel") + CR + QStringLiteral("project"),
                   QRect(280, 4, 88, 38));
    QFont small = credit->font();
    small.setPointSize(12);
    credit->setFont(small);

    StaticText1 = plainLabel(this, QStringLiteral("StaticText1"), tr("You are running version"),
                             QRect(17, 43, 341, 75));
    StaticText1->setWordWrap(true);

    PushButton1 =
        makeButton(this, QStringLiteral("PushButton1"), tr("Close"), QRect(192, 119, 80, 22));
    PushButton2 =
        makeButton(this, QStringLiteral("PushButton2"), tr("Download"), QRect(278, 119, 85, 22));
    PushButton2->setDefault(true);
    PushButton2->hide();

    StaticText2 = plainLabel(this, QStringLiteral("StaticText2"),
                             tr("Downloading to desktop...") + CR +
                                 tr("This window will close when finished."),
                             QRect(18, 127, 248, 28));
    StaticText2->hide();

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setGeometry(QRect(18, 155, 335, 18));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->hide();

    // The address of the update folder, to copy into a browser.
    EditField1 = new QLineEdit(this);
    EditField1->setObjectName(QStringLiteral("EditField1"));
    EditField1->setGeometry(QRect(14, 173, 342, 22));
    EditField1->setFrame(false);
    EditField1->setReadOnly(true);

    network = new QNetworkAccessManager(this);

    connect(PushButton1, &QPushButton::clicked, this, &WindowDownload::PushButton1_Pressed);
    connect(PushButton2, &QPushButton::clicked, this, &WindowDownload::PushButton2_Pressed);
}

WindowDownload::~WindowDownload() {
    stopDownload();
}

// Runs once, before the window is first shown: the version request blocks
// until it ends, as a modal question would.
void WindowDownload::opening() {
    EditField1->setText(websource);
    EditField1->setCursorPosition(0);
    const QRect main = Window1::instance().frameGeometry();
    move(main.left() + 10, main.center().y() - rect().center().y());
    const Busy busy;
    StaticText1->setText(checkVersion());
}

QString WindowDownload::checkVersion() {
    if (!networkAvailable()) return connectionFailed();
    const QUrl address(websource + QStringLiteral("quarzel_version.txt"));
    if (!usableAddress(address)) return linkProblem();

    QByteArray body;
    if (!fetchVersion(address, body)) return connectionFailed();
    // A web page instead of the version file.
    if (QString::fromUtf8(body).contains(u'<')) return linkProblem();
    const QString published = publishedVersion(body);
    if (published.isEmpty()) return linkProblem();

    const int order = compareVersions(published, version);
    if (order > 0) {
        PushButton1->setText(tr("Later"));
        PushButton2->show();
        return QStringLiteral("The newest version is ") + published + QStringLiteral(".") + CR +
               QStringLiteral("You are running version ") + version + QStringLiteral(".") + CR +
               CR + QStringLiteral("Download latest version to desktop?");
    }
    if (order < 0)
        return QStringLiteral("You are running version ") + version + CR +
               QStringLiteral("which is newer than online ") + published + QStringLiteral(".");
    QString message = QStringLiteral("You are running version ") + version + QStringLiteral(".") +
                      CR + CR + QStringLiteral("This 64 bit version of Quarzel is up to date.");
    if (isDarkMode()) message += CR + QStringLiteral("Currently running in dark mode.");
    return message;
}

QNetworkRequest WindowDownload::request(const QUrl& address, int timeoutMs) const {
    QNetworkRequest request(address);
    // Redirects are followed, but never from https to plain http; server
    // certificates are checked as usual.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(5);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    request.setTransferTimeout(timeoutMs);
    return request;
}

// The version file's bytes, waiting for them with the rest of the program on
// hold (user input waits; painting and the network go on). False when the
// request fails, answers with an error status, takes longer than the timeout
// or brings more than versionBytesLimit bytes.
bool WindowDownload::fetchVersion(const QUrl& address, QByteArray& body) {
    const int timeout = platform().versionTimeoutMs;
    QNetworkReply* reply = network->get(request(address, timeout));
    reply->setReadBufferSize(versionBytesLimit + 1);
    bool tooLong = false;
    const auto take = [&] {
        body += reply->read(versionBytesLimit + 1 - body.size());
        if (body.size() > versionBytesLimit && !tooLong) {
            tooLong = true;
            reply->abort();
        }
    };

    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    connect(reply, &QNetworkReply::readyRead, &loop, take);
    connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    deadline.start(timeout);
    if (!reply->isFinished()) loop.exec(QEventLoop::ExcludeUserInputEvents);

    bool received = false;
    if (reply->isFinished() && !tooLong) {
        take();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        received =
            !tooLong && reply->error() == QNetworkReply::NoError && status >= 200 && status < 300;
    }
    QObject::disconnect(reply, nullptr, &loop, nullptr);
    if (!reply->isFinished()) reply->abort();
    reply->deleteLater();
    return received;
}

void WindowDownload::PushButton1_Pressed() {
    close();
}

void WindowDownload::PushButton2_Pressed() {
    if (download || !PushButton2->isVisible() || !PushButton2->isEnabled()) return;
    const QUrl address(websource + appname + QStringLiteral(".zip"));
    if (!usableAddress(address)) {
        downloadFailed(Failure::network);
        return;
    }
    // The archive arrives in a temporary file beside its place (unnamed where
    // the system allows, hidden otherwise) and takes its name only when it is
    // complete.
    folder = desktopFolder();
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        downloadFailed(Failure::saving);
        return;
    }
    part = std::make_unique<QTemporaryFile>(
        QDir(folder).filePath(QStringLiteral(".%1.zip.XXXXXX.part").arg(appname)));
    if (!part->open()) {
        part.reset();
        downloadFailed(Failure::saving);
        return;
    }
    written = 0;
    writeFailed = false;
    tooLarge = false;

    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->show();
    StaticText2->show();
    PushButton2->setEnabled(false);

    download = network->get(request(address, platform().downloadTimeoutMs));
    download->setReadBufferSize(qint64(1) << 20);
    connect(download, &QNetworkReply::readyRead, this, &WindowDownload::FileDownloader_Receiving);
    connect(download, &QNetworkReply::finished, this, &WindowDownload::FileDownloader_FileReceived);
}

void WindowDownload::FileDownloader_Receiving() {
    if (!download) return;
    if (!store(download->readAll())) {
        download->abort();
        return;
    }
    const QVariant announced = download->header(QNetworkRequest::ContentLengthHeader);
    FileDownloader_ReceivingProgressed(written, announced.isValid() ? announced.toLongLong() : -1);
}

// Adds bytes to the arriving archive; false when they cannot be kept.
bool WindowDownload::store(const QByteArray& bytes) {
    if (!part || writeFailed || tooLarge) return false;
    written += bytes.size();
    if (written > platform().archiveLimit) {
        tooLarge = true;
        return false;
    }
    if (part->write(bytes) != bytes.size()) {
        writeFailed = true;
        return false;
    }
    return true;
}

// With a known size the bar shows the share received; without one it shows
// only that the download goes on.
void WindowDownload::FileDownloader_ReceivingProgressed(qint64 received, qint64 total) {
    if (!download) return;
    if (total > platform().archiveLimit) {
        tooLarge = true;
        download->abort();
        return;
    }
    if (total > 0) {
        ProgressBar1->setRange(0, 100);
        ProgressBar1->setValue(int(std::min(received, total) * 100 / total));
    } else {
        ProgressBar1->setRange(0, 0);
    }
}

void WindowDownload::FileDownloader_FileReceived() {
    QNetworkReply* reply = download.data();
    if (!reply) return;
    download = nullptr;
    reply->deleteLater();
    if (reply->error() == QNetworkReply::NoError) store(reply->readAll()); // what is still waiting

    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (writeFailed) {
        downloadFailed(Failure::saving);
        return;
    }
    if (tooLarge || reply->error() != QNetworkReply::NoError || status < 200 || status >= 300) {
        downloadFailed(Failure::network);
        return;
    }
    const QString saved = placeArchive();
    if (saved.isEmpty()) {
        downloadFailed(Failure::saving);
        return;
    }
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(100);
    if (!openArchive(saved)) {
        StaticText1->setText(savedNotOpened(QFileInfo(saved).fileName()));
        StaticText2->hide();
        ProgressBar1->hide();
        PushButton2->hide();
        PushButton1->setText(tr("Close"));
        return;
    }
    close();
}

// Gives the complete archive its name on the desktop: appname + ".zip", or,
// when something of that name is there already, the first free one of
// appname + " (2).zip", " (3).zip" and so on. An existing file is never
// replaced: the move into place fails instead. Returns the archive's path,
// or empty.
QString WindowDownload::placeArchive() {
    if (!part->flush()) return {};
    const QDir desktop(folder);
    for (int n = 1; n <= archiveNameLimit; ++n) {
        const QString name = n == 1 ? appname + QStringLiteral(".zip")
                                    : QStringLiteral("%1 (%2).zip").arg(appname).arg(n);
        const QString target = desktop.filePath(name);
        const QFileInfo there(target);
        if (there.exists() || there.isSymLink()) continue;
        if (!part->rename(target)) return {};
        part->setAutoRemove(false);
        return target;
    }
    return {};
}

void WindowDownload::downloadFailed(Failure failure) {
    stopDownload();
    StaticText1->setText(failure == Failure::saving ? savingUnsuccessful()
                                                    : downloadUnsuccessful());
    StaticText2->hide();
    ProgressBar1->hide();
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    PushButton2->setEnabled(true); // the student may try again
}

// Abandons a download that is still running; its partial file goes with it.
void WindowDownload::stopDownload() {
    if (QNetworkReply* reply = download.data()) {
        download = nullptr;
        QObject::disconnect(reply, nullptr, this, nullptr);
        reply->abort();
        reply->deleteLater();
    }
    part.reset();
}

void WindowDownload::closeEvent(QCloseEvent* event) {
    stopDownload();
    event->accept();
}

// Enter answers with Download, the default button, while it is offered;
// Escape is the close box.
void WindowDownload::keyPressEvent(QKeyEvent* event) {
    QAbstractButton* download =
        PushButton2->isVisible() && PushButton2->isEnabled() ? PushButton2 : nullptr;
    if (!answerKey(event, download, this)) QWidget::keyPressEvent(event);
}
