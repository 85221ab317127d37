// The least that a Qt Quick program can be: the yardstick of the game's start and memory in ./dev bench speed.

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include <cstdio>

int main(int argc, char** argv) {
    const QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick\nWindow { width: 540; height: 960; visible: true }");
    QObject::connect(qobject_cast<QQuickWindow*>(engine.rootObjects().at(0)), &QQuickWindow::frameSwapped, [] {
        std::puts("first frame");
        std::fflush(stdout);
    });
    return QGuiApplication::exec();
}
