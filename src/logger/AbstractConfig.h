#ifndef ABSTRACTCONFIG_H
#define ABSTRACTCONFIG_H

#include <QObject>

// Base of configuration objects whose values are prepared once, by init(), on first use.
class AbstractConfig : public QObject
{
    Q_OBJECT

public:
    AbstractConfig();

protected:
    virtual void init() = 0;
    // Runs init() if it has not run yet; every accessor calls this first.
    void checkInitialized();

private:
    bool m_Initialized = false;
};

#endif
