#pragma once
// The common ground of the window tests: each test opens the real game window on a first run,
// with a settings store and a kept-game folder of its own (the current directory is there too),
// and the music played into a recording fake.

#include <QDir>
#include <QLabel>
#include <QObject>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "sound/muziek.h"
#include "tests/hulp/nepspeler.h"
#include "ui/frmvelvik.h"

namespace velvik::test {

class VensterBasis : public QObject {
 protected:
  std::unique_ptr<QTemporaryDir> map_;
  std::unique_ptr<NepSpeler> speler_;
  std::unique_ptr<Muziek> muziek_;
  std::unique_ptr<frmVelvik> venster_;

  QLabel* Label(const char* naam) { return venster_->findChild<QLabel*>(QLatin1String(naam)); }
  QPushButton* Knop(const char* naam) {
    return venster_->findChild<QPushButton*>(QLatin1String(naam));
  }

  void OpenVenster() {
    map_ = std::make_unique<QTemporaryDir>();
    QVERIFY(map_->isValid());
    QDir(map_->path()).mkpath(QStringLiteral("config"));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(map_->filePath(QStringLiteral("config"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(map_->filePath(QStringLiteral("data"))));
    QDir::setCurrent(map_->path());
    speler_ = std::make_unique<NepSpeler>();
    muziek_ = std::make_unique<Muziek>(*speler_);
    venster_ = std::make_unique<frmVelvik>(*muziek_);
    venster_->show();
    QVERIFY(QTest::qWaitForWindowExposed(venster_.get()));
  }

  void SluitVenster() {
    venster_.reset();
    muziek_.reset();
    speler_.reset();
    QDir::setCurrent(QDir::tempPath());
    map_.reset();
  }
};

}  // namespace velvik::test
