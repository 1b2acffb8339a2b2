#include "shell/toolbar_icons.hpp"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

#include "session/commands.hpp"

namespace vexor::shell {

namespace {

// Every picture is drawn on a 16 x 16 grid with the same dark outline.
constexpr const char* kHead =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 16 16">)";
constexpr const char* kTail = "</svg>";

std::string Hex(QColor c) { return c.name(QColor::HexRgb).toStdString(); }

// A card standing in the middle, filled with `fill`.
std::string Card(const std::string& fill) {
  return R"(<rect x="3.5" y="1.5" width="9" height="13" rx="1.5" fill=")" + fill +
         R"(" stroke="#28303a"/>)";
}

// The table seen from above with a dot at each seat that `seats` names ("NESW").
std::string Seats(const std::string& seats) {
  std::string svg =
      R"(<rect x="3.5" y="3.5" width="9" height="9" rx="1.5" fill="#2e7d32" stroke="#28303a"/>)";
  const struct {
    char seat;
    const char* at;
  } kDots[] = {{'N', R"(cx="8" cy="1.9")"},
               {'E', R"(cx="14.1" cy="8")"},
               {'S', R"(cx="8" cy="14.1")"},
               {'W', R"(cx="1.9" cy="8")"}};
  for (const auto& dot : kDots) {
    const bool on = seats.find(dot.seat) != std::string::npos;
    svg += std::string("<circle ") + dot.at + R"( r="1.7" fill=")" + (on ? "#d01c34" : "#ffffff") +
           R"(" stroke="#28303a" stroke-width="0.7"/>)";
  }
  return svg;
}

std::string Body(int command, const IconColours& colours) {
  switch (command) {
    case kCmdSaveToPpl:  // a library book with a card on its cover
      return R"(<path d="M3 2.5h9.5v11H3z" fill="#4a6fa8" stroke="#28303a"/>)"
             R"(<path d="M4.5 2.5v11" stroke="#2b4470"/>)"
             R"(<rect x="7" y="4.5" width="4" height="5.5" rx="0.6" fill="#fff"/>)"
             R"(<path d="M9 5.6l1.2 1.6L9 8.8 7.8 7.2z" fill="#d01c34"/>)";
    case kCmdPrintDeal:  // a printer with its sheet
      return R"(<rect x="4.5" y="1.5" width="7" height="5" fill="#fff" stroke="#28303a"/>)"
             R"(<rect x="1.5" y="6.5" width="13" height="5.5" rx="1" fill="#cfd5dd" stroke="#28303a"/>)"
             R"(<rect x="4.5" y="10" width="7" height="4.5" fill="#fff" stroke="#28303a"/>)"
             R"(<circle cx="12.5" cy="8.3" r="0.8" fill="#2e7d32"/>)";
    case kCmdSound:  // a loudspeaker with its waves
      return R"(<path d="M2 6h3l4-3.5v11L5 10H2z" fill="#3a414c" stroke="#28303a" stroke-linejoin="round"/>)"
             R"(<path d="M11 5.5a3.5 3.5 0 0 1 0 5M12.8 3.8a6 6 0 0 1 0 8.4" fill="none" stroke="#28303a" stroke-width="1.2" stroke-linecap="round"/>)";
    case kCmdCardBacks:  // a card back in the chosen colour
      return Card(Hex(colours.cardBack)) +
             R"(<path d="M5 4l6 8M11 4l-6 8M5 8h6" stroke="#ffffff" stroke-opacity="0.6"/>)";
    case kCmdTableTop:  // the cloth in the chosen colour
      return R"(<rect x="1.5" y="3.5" width="13" height="9" rx="2" fill=")" + Hex(colours.table) +
             R"(" stroke="#28303a"/><rect x="6" y="6" width="4" height="4.5" rx="0.6" fill="#fff" stroke="#28303a" stroke-width="0.6"/>)";
    case kCmdCardHighlighting:  // a card face lit in the chosen colour
      return Card(Hex(colours.highlight)) +
             R"(<path d="M8 4.5c1.8 2 3 2.9 3 4.4 0 1.1-.9 1.8-1.8 1.8-.5 0-.9-.2-1-.5.1.9.4 1.5 1 1.9H6.8c.6-.4.9-1 1-1.9-.1.3-.5.5-1 .5-.9 0-1.8-.7-1.8-1.8 0-1.5 1.2-2.4 3-4.4z" fill="#16181d"/>)";
    case kCmdAutoplay:  // play on by itself: two cards running forward
      return R"(<path d="M2 3.5l6 4.5-6 4.5zM8 3.5l6 4.5-6 4.5z" fill="#2e7d32" stroke="#28303a" stroke-linejoin="round"/>)";
    case kCmdClaim:  // the rest of the tricks taken: a stack of cards with a tick
      return R"(<rect x="1.5" y="4.5" width="7" height="9.5" rx="1" fill="#fff" stroke="#28303a"/>)"
             R"(<rect x="3.5" y="2.5" width="7" height="9.5" rx="1" fill="#fff" stroke="#28303a"/>)"
             R"(<path d="M8 9.5l2.5 2.8L15 5.5" fill="none" stroke="#2e7d32" stroke-width="2" stroke-linecap="round" stroke-linejoin="round"/>)";
    case kCmdTakeBack:  // a curved arrow back
      return R"(<path d="M6 4.5h4a4 4 0 0 1 0 8H5" fill="none" stroke="#28303a" stroke-width="1.8" stroke-linecap="round"/>)"
             R"(<path d="M6.5 1.5L2.5 4.5l4 3z" fill="#28303a"/>)";
    case kCmdForward:  // a curved arrow on
      return R"(<path d="M10 4.5H6a4 4 0 0 0 0 8h5" fill="none" stroke="#28303a" stroke-width="1.8" stroke-linecap="round"/>)"
             R"(<path d="M9.5 1.5l4 3-4 3z" fill="#28303a"/>)";
    case kCmdHint:  // a light bulb
      return R"(<path d="M8 1.5a4.5 4.5 0 0 0-2.6 8.2c.6.5.9 1 .9 1.8h3.4c0-.8.3-1.3.9-1.8A4.5 4.5 0 0 0 8 1.5z" fill="#ffd54a" stroke="#28303a"/>)"
             R"(<path d="M6.3 12.7h3.4M6.7 14.5h2.6" stroke="#28303a" stroke-width="1.1" stroke-linecap="round"/>)";
    case kCmdAbandonGame:  // a red circle with a cross
      return R"(<circle cx="8" cy="8" r="6.3" fill="#d01c34" stroke="#28303a"/>)"
             R"(<path d="M5.3 5.3l5.4 5.4M10.7 5.3l-5.4 5.4" stroke="#fff" stroke-width="1.8" stroke-linecap="round"/>)";
    case kCmdShowAll:
      return Seats("NESW");
    case kCmdShowEastWest:
      return Seats("EW");
    case kCmdShowNorthSouth:
      return Seats("NS");
    case kCmdShowCurrent:  // an eye
      return R"(<path d="M1 8s2.6-4.5 7-4.5S15 8 15 8s-2.6 4.5-7 4.5S1 8 1 8z" fill="#fff" stroke="#28303a"/>)"
             R"(<circle cx="8" cy="8" r="2.6" fill="#4a6fa8" stroke="#28303a" stroke-width="0.7"/>)"
             R"(<circle cx="8" cy="8" r="1" fill="#16181d"/>)";
    default:
      return {};
  }
}

}  // namespace

std::string ToolbarIconSvg(int command, const IconColours& colours) {
  const std::string body = Body(command, colours);
  return body.empty() ? std::string() : kHead + body + kTail;
}

QIcon ToolbarIcon(int command, const IconColours& colours) {
  const std::string svg = ToolbarIconSvg(command, colours);
  if (svg.empty()) return QIcon();
  QSvgRenderer renderer(QByteArray::fromStdString(svg));
  QIcon icon;
  // Sharp at 100%, 150%, 200% and 300%.
  for (int scale : {2, 3, 4, 6}) {
    QPixmap pixmap(8 * scale, 8 * scale);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    painter.end();
    pixmap.setDevicePixelRatio(scale / 2.0);
    icon.addPixmap(pixmap);
  }
  return icon;
}

}  // namespace vexor::shell
