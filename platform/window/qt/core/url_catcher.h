// Private: receives the addresses that the desktop services would hand to a browser, so
// tests can see what the program opened.
#pragma once

#include <QObject>
#include <QUrl>

#include <functional>

class UrlCatcher : public QObject {
    Q_OBJECT
public:
    std::function<void(const char*)> hook;

public slots:
    void Open(const QUrl& url) { hook(url.toString().toLatin1().constData()); }
};
