/*
 * Dispatches the command line to one handler out of a fixed table. RunVexor answers requests for
 * help itself, then looks up the first word in the table and hands the remaining words and the two
 * output streams to the function found there, whose exit code it returns unchanged. The same table
 * supplies the help text, so a command is reachable and documented through a single entry. Nothing
 * here changes at run time: the table is constant, and the handlers get all they need as
 * arguments.
 */
#include "cli/commands.hpp"

#include <array>
#include <ostream>

#include "cli/args.hpp"
#include "model/shown_text.hpp"

namespace vexor::cli {

namespace {
// The array's size is deduced from its entries, so a new command needs just its entry here and a
// declared function of type CommandFn. The order is the order of the help text. Names must be
// unique, because the lookup stops at the first match and a second entry of the same name would
// never run. The adjoining string literals of a summary join without a break, so each piece needs
// its own space at the seam.
constexpr std::array kCommands = {
    Command{"deal", &RunDeal,
            "deal N [--pbn] [--count K] [--source part|game|slam]: the hands of deal number N, "
            "or with a source the first deal of that kind from N on"},
    Command{"eval", &RunEval,
            "eval HAND [--aggressiveness A] [--json]: the point and trick evaluation of a hand "
            "given as spades.hearts.diamonds.clubs"},
    Command{"flowcharts", &RunFlowcharts,
            "flowcharts [--nodes NAME]: the bidding flowcharts, or one table a node a line"},
    Command{"replay", &RunReplay,
            "replay N|--pbn HANDS [--dealer S] [--vul V] --calls \"1S P ...\"|--contract 4S "
            "--declarer N [--cards \"HA H2 ...\"]: checks a hand record against the rules"},
    Command{"score", &RunScore,
            "score CONTRACT TRICKS [--vul]: the duplicate score of a contract such as 4HX or 3N "
            "with the declarer's tricks, and its parts"},
    Command{"imps", &RunImps, "imps DIFF: the IMPs a point difference is worth"},
    Command{"card", &RunCard,
            "card --pbn HANDS [--dealer S] [--vul V] --calls \"1S P ...\"|--contract 4S "
            "--declarer N [--played \"HA H2 ...\"] [--level L] [--double-dummy] [--json]: the "
            "computer's card for the seat to play"},
    Command{"bid", &RunBid,
            "bid N|--pbn HANDS [--dealer S] [--vul V] [--count K] [--explain] [--json]: the "
            "computer bids all four seats; the auction, the contract and what each call shows"},
    Command{"call", &RunCall,
            "call --hand S.H.D.C [--seat S] [--dealer N] [--vul V] [--auction \"1H P\"] [--json]: "
            "the call the computer makes with that hand after that auction"},
    Command{"play", &RunPlay,
            "play N|--pbn HANDS [--dealer S] [--vul V] [--contract 4S --declarer N] [--level L] "
            "[--count K] [--dd] [--json] [--out FILE.pbn]: the computer bids and plays all four "
            "seats; the auction, the tricks, the result and the score (one line a deal with K)"},
    Command{"dd", &RunDd,
            "dd N|--pbn HANDS [--dealer S] [--vul V] [--threads T] [--json]: the double-dummy "
            "tricks of every declarer and strain (on T threads, all by default), and the par; "
            "dd --position --pbn HANDS --trump C|D|H|S|NT --to-play S [--trick \"HA H2\"] "
            "[--json]: the tricks the side to play takes from "
            "a position, the trick's cards given led card first"},
    Command{"export", &RunExport,
            "export FILE.ppl --out FILE.pbn: the deals of a personal play library written as "
            "PBN, with their auctions and play"},
    Command{"generate", &RunGenerate,
            "generate [--count K] [--from N] [--hcp SEAT=MIN-MAX] [--total SEAT=MIN-MAX] "
            "[--length SEAT:SUIT=MIN-MAX] [--calls \"1N P/2C\"] [--dealer S] [--threads N] "
            "[--out FILE.dgf]: the deal numbers from N on that meet the conditions"},
    Command{"import", &RunImport,
            "import FILE [--json]: the games of a PBN, LIN or ACBL-notation hand record, one "
            "line a game, with whether each can be played and why not"},
    Command{"analyse", &RunAnalyse,
            "analyse FILE [--json]: every played game of a PBN or LIN file against double-dummy "
            "play, each card with the tricks it cost its side, and the tricks lost per board"},
    Command{"author-session", &RunAuthorSession,
            "author-session FILE.pbn --data DIR --tournament NAME [--boards A-B] [--session "
            "NAME]: a tournament replay session made from the ScoreTables of published results, "
            "written into the data folder DIR and listed in its indexes"},
    Command{"author-challenges", &RunAuthorChallenges,
            "author-challenges FILE.pbn --data DIR --set NAME: a bridge challenge set made from "
            "a PBN source whose games give the deal, auction, contract, the play asked for and "
            "the tags Title, Description, Commentary and CriticalTrick"},
};

// Prints the summaries alone, without the name field, so each summary has to open with its
// command's name, and a renamed command needs both changed.
void PrintHelp(std::ostream& out) {
  out << "usage: vexor <command> [arguments]\n\ncommands:\n";
  for (const auto& c : kCommands) out << "  " << c.summary << "\n";
}
}  // namespace

// The span views the static table, so it stays valid for the whole run and callers own nothing.
std::span<const Command> Commands() { return kCommands; }

// The empty test must stay first, as words[0] is read right after it. Help is caught before the
// table is searched, so an entry named "help" could not be reached.
int RunVexor(const std::vector<std::string>& words, Io io) {
  if (words.empty() || words[0] == "help" || words[0] == "--help" || words[0] == "-h") {
    // Help that was asked for is normal output and succeeds; a bare "vexor" gets the same text on
    // the error stream with the usage exit code, which keeps it out of piped output.
    PrintHelp(words.empty() ? io.err : io.out);
    return words.empty() ? kExitUsage : kExitOk;
  }
  for (const auto& c : kCommands) {
    // The match is exact and case-sensitive, so "Deal" is unknown. The command's own name is
    // dropped: for "vexor imps 500" the handler receives just "500", and a command given alone
    // receives an empty vector.
    if (c.name == words[0]) return c.run({words.begin() + 1, words.end()}, io);
  }
  // Reached only when no entry matched.
  io.err << "vexor: unknown command " << QuotedText(words[0]) << " (try \"vexor help\")\n";
  return kExitUsage;
}

}  // namespace vexor::cli
