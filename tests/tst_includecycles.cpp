// The program's parts include one another without going round in circles.
// Each header with its source file is one module; a module that reaches,
// through the includes of other modules, a header that includes it back can
// be neither read, changed nor tested apart from the modules on the way.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <deque>
#include <map>
#include <set>

namespace {

// The folders of the program's own modules.
const QStringList programFolders{QStringLiteral("app"),     QStringLiteral("session"),
                                 QStringLiteral("windows"), QStringLiteral("model"),
                                 QStringLiteral("update"),  QStringLiteral("render"),
                                 QStringLiteral("output")};

// A module ("render/graphics") and the modules its header and source file
// include.
using Includes = std::map<QString, std::set<QString>>;

// The module a file belongs to: its path from the root without the ending.
QString moduleOf(const QString& root, const QString& path) {
    const QString relative = QDir(root).relativeFilePath(path);
    return relative.left(relative.lastIndexOf(QLatin1Char('.')));
}

// The modules whose headers a file includes: quoted includes that name a
// header of a scanned folder, from the root or from the file's own folder.
std::set<QString> includedModules(const QString& root, const QString& path,
                                  const std::set<QString>& headers) {
    static const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s*\"([^\"]+)\""));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    std::set<QString> modules;
    const QString self = moduleOf(root, path);
    while (!file.atEnd()) {
        const QRegularExpressionMatch m = include.match(QString::fromUtf8(file.readLine()));
        if (!m.hasMatch()) continue;
        const QString name = m.captured(1);
        for (const QString& candidate :
             {QDir::cleanPath(root + QLatin1Char('/') + name),
              QDir::cleanPath(QFileInfo(path).absolutePath() + QLatin1Char('/') + name)}) {
            if (!headers.count(candidate)) continue;
            const QString module = moduleOf(root, candidate);
            if (module != self) modules.insert(module);
            break;
        }
    }
    return modules;
}

// Every module of the folders under the root and what it includes.
Includes scanTree(const QString& root, const QStringList& folders) {
    QStringList files;
    for (const QString& folder : folders) {
        QDirIterator it(root + QLatin1Char('/') + folder,
                        {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            files << QDir::cleanPath(it.next());
    }
    std::set<QString> headers;
    for (const QString& f : files)
        if (f.endsWith(QLatin1String(".h"))) headers.insert(f);
    Includes graph;
    for (const QString& f : files) {
        std::set<QString>& to = graph[moduleOf(root, f)];
        to.merge(includedModules(root, f, headers));
    }
    return graph;
}

// The shortest way of includes from one module to another, both included;
// empty when there is none.
QStringList shortestWay(const Includes& graph, const QString& from, const QString& to) {
    std::map<QString, QString> cameFrom{{from, QString()}};
    std::deque<QString> queue{from};
    while (!queue.empty()) {
        const QString at = queue.front();
        queue.pop_front();
        if (at == to) {
            QStringList way;
            for (QString m = to; !m.isEmpty(); m = cameFrom[m])
                way.prepend(m);
            return way;
        }
        const auto next = graph.find(at);
        if (next == graph.end()) continue;
        for (const QString& m : next->second)
            if (cameFrom.emplace(m, at).second) queue.push_back(m);
    }
    return {};
}

// A cycle written from its first module in name order, so that each is
// named once whichever of its includes it was found from.
QStringList fromFirst(QStringList cycle) {
    const auto first = std::min_element(cycle.begin(), cycle.end());
    std::rotate(cycle.begin(), first, cycle.end());
    return cycle;
}

// The cycles through the modules of one folder ("render"), or of every
// folder when none is named: for each include that is part of a cycle, the
// shortest way back, written "a/x -> a/y -> a/x".
QStringList cycles(const Includes& graph, const QString& folder = {}) {
    std::set<QStringList> found;
    for (const auto& [module, included] : graph)
        for (const QString& next : included) {
            QStringList cycle = shortestWay(graph, next, module);
            if (cycle.isEmpty()) continue;
            cycle.prepend(module);
            cycle.removeLast();
            found.insert(fromFirst(cycle));
        }
    QStringList named;
    for (const QStringList& cycle : found) {
        if (!folder.isEmpty() &&
            std::none_of(cycle.begin(), cycle.end(), [&folder](const QString& m) {
                return m.startsWith(folder + QLatin1Char('/'));
            }))
            continue;
        named << (cycle.join(QStringLiteral(" -> ")) + QStringLiteral(" -> ") + cycle.front());
    }
    return named;
}

// A made-up tree: file paths and what each file includes.
using Tree = QMap<QString, QStringList>;

void writeTree(const QString& root, const Tree& tree) {
    for (auto it = tree.begin(); it != tree.end(); ++it) {
        const QString path = root + QLatin1Char('/') + it.key();
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Text));
        file.write("#pragma once\n\n");
        for (const QString& include : it.value())
            file.write(QStringLiteral("#include %1\n").arg(include).toUtf8());
        file.write("\nint f();\n");
    }
}

} // namespace

class TestIncludeCycles : public QObject {
    Q_OBJECT

  private slots:
    void findsCycles_data();
    void findsCycles();
    void noCycles_data();
    void noCycles();
};

void TestIncludeCycles::findsCycles_data() {
    QTest::addColumn<Tree>("tree");
    QTest::addColumn<QStringList>("expected");
    const auto quoted = [](const char* header) { return QStringLiteral("\"%1\"").arg(header); };
    QTest::newRow("two headers") << Tree{{"a/x.h", {quoted("a/y.h")}}, {"a/y.h", {quoted("a/x.h")}}}
                                 << QStringList{"a/x -> a/y -> a/x"};
    QTest::newRow("through source files") << Tree{{"a/x.h", {}},
                                                  {"a/x.cpp", {quoted("a/x.h"), quoted("a/y.h")}},
                                                  {"a/y.h", {}},
                                                  {"a/y.cpp", {quoted("a/y.h"), quoted("a/x.h")}}}
                                          << QStringList{"a/x -> a/y -> a/x"};
    QTest::newRow("through a third module") << Tree{{"a/x.h", {quoted("a/y.h")}},
                                                    {"a/y.h", {}},
                                                    {"a/y.cpp", {quoted("a/z.h")}},
                                                    {"a/z.h", {quoted("a/x.h")}}}
                                            << QStringList{"a/x -> a/y -> a/z -> a/x"};
    QTest::newRow("across folders")
        << Tree{{"a/x.h", {quoted("b/y.h")}}, {"b/y.h", {}}, {"b/y.cpp", {quoted("a/x.h")}}}
        << QStringList{"a/x -> b/y -> a/x"};
    QTest::newRow("from the file's own folder")
        << Tree{{"a/x.h", {quoted("y.h")}}, {"a/y.h", {quoted("x.h")}}}
        << QStringList{"a/x -> a/y -> a/x"};
    QTest::newRow("two cycles through one module")
        << Tree{{"a/x.h", {quoted("a/y.h"), quoted("a/z.h")}},
                {"a/y.h", {quoted("a/x.h")}},
                {"a/z.h", {quoted("a/x.h")}}}
        << QStringList{"a/x -> a/y -> a/x", "a/x -> a/z -> a/x"};
    QTest::newRow("a source file including its own header")
        << Tree{{"a/x.h", {}},
                {"a/x.cpp", {quoted("a/x.h"), quoted("a/y.h")}},
                {"a/y.h", {quoted("a/x.h")}}}
        << QStringList{"a/x -> a/y -> a/x"};
    QTest::newRow("one way only") << Tree{{"a/x.h", {quoted("a/y.h")}},
                                          {"a/x.cpp", {quoted("a/x.h"), quoted("a/z.h")}},
                                          {"a/y.h", {quoted("a/z.h")}},
                                          {"a/z.h", {}}}
                                  << QStringList{};
    QTest::newRow("system headers and unscanned folders")
        << Tree{{"a/x.h", {"<vector>", quoted("other/q.h"), quoted("a/missing.h")}},
                {"other/q.h", {quoted("a/x.h")}}}
        << QStringList{};
}

void TestIncludeCycles::findsCycles() {
    QFETCH(Tree, tree);
    QFETCH(QStringList, expected);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    writeTree(root.path(), tree);
    QCOMPARE(cycles(scanTree(root.path(), {QStringLiteral("a"), QStringLiteral("b")})), expected);
}

void TestIncludeCycles::noCycles_data() {
    QTest::addColumn<QString>("folder");
    for (const QString& folder : programFolders)
        QTest::newRow(qPrintable(folder)) << folder;
}

void TestIncludeCycles::noCycles() {
    QFETCH(QString, folder);
    const Includes graph = scanTree(QStringLiteral(QUARZEL_SOURCE_DIR), programFolders);
    // A folder moved or renamed would otherwise pass unread.
    QVERIFY(std::any_of(graph.begin(), graph.end(), [&folder](const auto& module) {
        return module.first.startsWith(folder + QLatin1Char('/'));
    }));
    const QStringList found = cycles(graph, folder);
    QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("%1 include cycles:\n").arg(found.size()) +
                                         found.join(QLatin1Char('\n'))));
}

QTEST_GUILESS_MAIN(TestIncludeCycles)
#include "tst_includecycles.moc"
