#include "ui/schermen.h"

#include <QCoreApplication>
#include <QWidget>

#include "ui/frmeinde.h"
#include "ui/frmgebruik.h"
#include "ui/frmhelp.h"
#include "ui/frmintro.h"
#include "ui/frmregels.h"

namespace velvik {

Schermen::Schermen(QWidget* spelVenster, std::function<void()> beeindig, QObject* ouder)
    : QObject(ouder), spel_(spelVenster), beeindig_(std::move(beeindig)) {
  if (!beeindig_) beeindig_ = [] { QCoreApplication::exit(0); };
}

Schermen::~Schermen() {
  // The side screens are top-level windows without a parent; those still open go with us.
  delete intro_.data();
  delete venster_.data();
  delete regels_.data();
  delete regelsVanHelp_.data();
}

void Schermen::StartIntro() {
  auto* intro = new frmIntro;
  intro->setAttribute(Qt::WA_DeleteOnClose);
  intro_ = intro;
  connect(intro, &frmIntro::TijdOm, this, [this, intro] {
    ToonGemaximaliseerd(spel_);
    intro->Sluit();
  });
  intro->show();
}

void Schermen::ToonInPlaatsVanSpel(ZijScherm* scherm) {
  scherm->ToonGemaximaliseerd();
  scherm->activateWindow();
  spel_->hide();
}

void Schermen::TerugNaarSpel(ZijScherm* scherm) {
  // The game window comes back before the screen goes, so there is never a moment without a
  // window on screen.
  spel_->show();
  spel_->activateWindow();
  scherm->Sluit();
}

void Schermen::ToonHelp() {
  auto* help = new frmHelp;
  help->setAttribute(Qt::WA_DeleteOnClose);
  venster_ = help;
  connect(help, &frmHelp::Sluiten, this, [this, help] { TerugNaarSpel(help); });
  connect(help, &frmHelp::RegelsNalezen, this, [this, help] {
    // A rules screen of its own, not the menu's: the game window stays hidden behind it.
    auto* regels = new frmRegels;
    regels->setAttribute(Qt::WA_DeleteOnClose);
    regelsVanHelp_ = regels;
    connect(regels, &frmRegels::Sluiten, this, [this, regels] { TerugNaarSpel(regels); });
    regels->ToonGemaximaliseerd();
    regels->activateWindow();
    help->Sluit();
  });
  ToonInPlaatsVanSpel(help);
}

void Schermen::ToonRegels() {
  if (!regels_) {
    regels_ = new frmRegels;
    connect(regels_, &frmRegels::Sluiten, this, [this] { TerugNaarSpel(regels_); });
  }
  regels_->ZetBeginToestand();
  ToonInPlaatsVanSpel(regels_);
}

void Schermen::ToonGebruik() {
  auto* gebruik = new frmGebruik;
  gebruik->setAttribute(Qt::WA_DeleteOnClose);
  venster_ = gebruik;
  connect(gebruik, &frmGebruik::Akkoord, this, [this, gebruik] { TerugNaarSpel(gebruik); });
  ToonInPlaatsVanSpel(gebruik);
}

void Schermen::Stoppen() {
  if (gestopt_) return;
  gestopt_ = true;
  auto* einde = new frmEinde;
  einde->setAttribute(Qt::WA_DeleteOnClose);
  venster_ = einde;
  connect(einde, &frmEinde::Einde, this, [this] { beeindig_(); });
  einde->ToonGemaximaliseerd();
  einde->activateWindow();
  spel_->close();
}

}  // namespace velvik
