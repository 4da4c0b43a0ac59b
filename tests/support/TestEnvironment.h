#ifndef TESTENVIRONMENT_H
#define TESTENVIRONMENT_H

// Keeps a test away from the real user's files: Qt's standard paths switch to their
// test locations, and settings go below the test's own HOME.
namespace TestEnvironment {
void init();
}

#endif
