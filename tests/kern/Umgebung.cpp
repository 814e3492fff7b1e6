// Every core test runs in a fresh working directory, so no stray game file of the build tree leaks in.
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
class Arbeitsordner : public testing::Environment {
public:
    void SetUp() override {
        ASSERT_TRUE(Ordner.isValid());
        ASSERT_TRUE(QDir::setCurrent(Ordner.path()));
    }

private:
    QTemporaryDir Ordner;
};

[[maybe_unused]] testing::Environment* const Umgebung = testing::AddGlobalTestEnvironment(new Arbeitsordner);
} // namespace
