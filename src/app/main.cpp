// bridge-vexor: the program's window.
//
//   bridge-vexor                      the game
//   bridge-vexor --screenshot FILE    writes a PNG of the window in mid-play and exits
//                [--scale 2]          at 200% (or any factor)
//                [--size 1280x800]    window size in view pixels
//                [--start]            the start screen instead
//                [--all]              every hand face up
//                [--auction]          the bidding box in the auction instead
//                [--review]           the double-dummy review of a played deal instead
//                [--cards]            the court cards, the ten and the ace of every suit

#include <QApplication>
#include <QMessageBox>
#include <QPainter>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cstring>

#include "engine/engine.hpp"
#include "shell/bidding_box.hpp"
#include "shell/card_art.hpp"
#include "shell/deal_review_dialog.hpp"
#include "shell/main_frame.hpp"
#include "shell/qt_settings.hpp"
#include "shell/screenshot.hpp"
#include "shell/single_instance.hpp"
#include "shell/vexor_view.hpp"

namespace {

const char* ArgumentAfter(int argc, char* argv[], const char* name) {
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], name) == 0) return argv[i + 1];
  }
  return nullptr;
}

// The features that are finished; the rest stay disabled in the menus.
vexor::Features ProgramFeatures() {
  vexor::Features f;
  f.biddingBox = true;
  f.handEvaluation = true;
  f.auctionInterpretation = true;
  f.flowcharts = true;
  f.scoring = true;
  f.optionDialogs = true;
  f.userEnteredDeals = true;
  f.generatedDeals = true;
  f.dealGenerator = true;
  f.library = true;
  f.statistics = true;
  f.printing = true;
  f.match = true;
  f.tournaments = true;
  f.challenges = true;
  return f;
}

// The window with the bidding box over it, as the screen shows them: the box is a window of
// its own, so it is painted over the frame's picture at its place, with a title bar.
QImage WithBiddingBox(vexor::shell::CMainFrame& frame, vexor::shell::BiddingBox& box) {
  QImage picture = frame.grab().toImage();
  const QPixmap client = box.grab();
  const int titleHeight = 26;
  QPoint at = box.geometry().topLeft() - frame.geometry().topLeft();
  at.ry() = std::max(titleHeight + 4, at.y());
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  // In view pixels: at 200% the grabbed pixmap has twice as many device pixels.
  const QSize clientSize = client.deviceIndependentSize().toSize();
  const QRect window(at.x() - 1, at.y() - titleHeight, clientSize.width() + 2,
                     clientSize.height() + titleHeight + 1);
  for (int i = 6; i > 0; --i) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 10));
    p.drawRoundedRect(window.adjusted(-i, -i + 3, i, i + 3), 8, 8);
  }
  p.setBrush(QColor(52, 58, 70));
  p.drawRoundedRect(window, 6, 6);
  p.setPen(Qt::white);
  QFont f = box.font();
  f.setBold(true);
  p.setFont(f);
  p.drawText(QRect(window.left() + 10, window.top(), window.width() - 20, titleHeight),
             Qt::AlignVCenter | Qt::AlignLeft, box.windowTitle());
  p.drawPixmap(at, client);
  return picture;
}

// Answers nothing: the picture's bidding box never reaches the end of the auction.
class SilentBiddingAsker : public vexor::shell::BiddingAsker {
 public:
  bool ContractRebid(const QString&, bool) override { return false; }
  void ShowDialog(QDialog&) override {}
};

int WriteReviewScreenshot(const QString& file) {
  vexor::shell::DealReviewDialog dialog(vexor::shell::ReviewedPlayedDeal(), nullptr);
  dialog.show();
  dialog.WaitForReview();
  QApplication::processEvents();
  return dialog.grab().save(file) ? 0 : 1;
}

// The cards whose pictures are more than pips, at twice their size, one suit a row.
int WriteCardsScreenshot(const QString& file) {
  constexpr qreal kDpr = 2.0;
  constexpr int kGap = 8;
  constexpr std::array<int, 5> kRanks{8, 9, 10, 11, 12};  // ten, Jack, Queen, King, Ace
  const int w = vexor::shell::kCardWidth;
  const int h = vexor::shell::kCardHeight;
  const QSize size(kGap + 5 * (w + kGap), kGap + 4 * (h + kGap));
  QImage image(size * kDpr, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(kDpr);
  image.fill(QColor(0, 128, 0));
  vexor::shell::CardArt art;
  art.SetSize(w, h, kDpr);
  QPainter painter(&image);
  for (vexor::Suit suit = vexor::kClubs; suit <= vexor::kSpades; ++suit) {
    for (std::size_t i = 0; i < kRanks.size(); ++i) {
      const QPoint at(kGap + static_cast<int>(i) * (w + kGap), kGap + (3 - suit) * (h + kGap));
      painter.drawPixmap(at, art.Face(vexor::MakeCard(suit, kRanks[i]), false));
    }
  }
  painter.end();
  return image.save(file) ? 0 : 1;
}

int WriteScreenshot(const QString& file, const QString& sizeText, bool startScreen, bool allHands,
                    bool auction) {
  // The picture shows the factory settings, never the user's own.
  QStandardPaths::setTestModeEnabled(true);
  QSettings(vexor::shell::kOrganization, vexor::shell::kApplication).clear();
  QSize size(1280, 800);
  const QStringList parts = sizeText.split('x');
  if (parts.size() == 2 && parts[0].toInt() > 0 && parts[1].toInt() > 0)
    size = QSize(parts[0].toInt(), parts[1].toInt());
  vexor::shell::FrameSetup setup;
  setup.startTimers = false;
  setup.features = ProgramFeatures();
  vexor::shell::CMainFrame frame(setup);
  frame.resize(size);
  frame.show();
  if (auction) {
    vexor::shell::SetUpAuctionDeal(frame.engine());
    frame.state().phase = vexor::kPhaseAuction;
    frame.view()->UpdateVisibleHands();
    frame.SetStatusMessage("");
    frame.UpdateCommands();
    SilentBiddingAsker silent;
    auto* box = new vexor::shell::BiddingBox(frame, silent, std::nullopt, false);
    box->Open();
    box->ShowHint();
    QApplication::processEvents();
    const bool ok = WithBiddingBox(frame, *box).save(file);
    delete box;
    frame.settings().saveOnExit = 0;
    return ok ? 0 : 1;
  }
  if (!startScreen) {
    vexor::shell::SetUpMidPlayDeal(frame.engine());
    frame.ShowPlayInProgress();
    if (allHands) frame.ExecuteCommand(vexor::kCmdShowAll);
  }
  QApplication::processEvents();
  const bool ok = frame.grab().save(file);
  frame.settings().saveOnExit = 0;
  return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char* argv[]) {
  const char* screenshot = ArgumentAfter(argc, argv, "--screenshot");
  if (const char* scale = ArgumentAfter(argc, argv, "--scale")) qputenv("QT_SCALE_FACTOR", scale);
  QApplication app(argc, argv);
  QApplication::setOrganizationName(vexor::shell::kOrganization);
  QApplication::setApplicationName(vexor::shell::kApplication);
  if (screenshot != nullptr) {
    const char* size = ArgumentAfter(argc, argv, "--size");
    const auto flag = [argc, argv](const char* name) {
      return std::any_of(argv + 1, argv + argc,
                         [name](const char* a) { return std::strcmp(a, name) == 0; });
    };
    if (flag("--review")) return WriteReviewScreenshot(QString::fromLocal8Bit(screenshot));
    if (flag("--cards")) return WriteCardsScreenshot(QString::fromLocal8Bit(screenshot));
    return WriteScreenshot(QString::fromLocal8Bit(screenshot),
                           size != nullptr ? QString::fromLatin1(size) : QString(), flag("--start"),
                           flag("--all"), flag("--auction"));
  }

  vexor::shell::SingleInstance instance;
  if (!instance.Acquire(vexor::shell::LockFolder())) {
    QMessageBox::warning(nullptr, "Bridge Vexor", instance.Refusal());
    return 1;
  }

  vexor::shell::FrameSetup setup;
  setup.features = ProgramFeatures();
  vexor::shell::CMainFrame frame(setup);
  frame.ShowWithStoredPlacement();
  return app.exec();
}
