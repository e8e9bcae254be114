// Names the case of a table a window test is on: a failed QCOMPARE or QVERIFY leaves the test
// function at once, and the trace then says which case it was.
#pragma once

#include <QString>
#include <QtTest>

namespace marevold::ui::testing {

class CaseTrace {
  public:
    explicit CaseTrace(QString name) : name_(std::move(name)) {}
    CaseTrace(const CaseTrace&) = delete;
    CaseTrace& operator=(const CaseTrace&) = delete;
    ~CaseTrace() {
        if (QTest::currentTestFailed()) qWarning("  in the case: %s", qPrintable(name_));
    }

  private:
    QString name_;
};

}  // namespace marevold::ui::testing
