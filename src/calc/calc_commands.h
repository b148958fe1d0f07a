#pragma once
// The subcommands of tarvolin-calc. Each adds itself to the application with its options and
// runs when named; it writes to the session's streams in the session's output form and throws
// InputError or CommandFailure.
#include <CLI/CLI.hpp>

#include "calc/calc_session.h"

void AddBearingCommand(CLI::App& app, CalcSession& session);
void AddGridCommand(CLI::App& app, CalcSession& session);
void AddSunCommand(CLI::App& app, CalcSession& session);
void AddForecastCommand(CLI::App& app, CalcSession& session);
void AddRadialCommand(CLI::App& app, CalcSession& session);
void AddGrayLineCommand(CLI::App& app, CalcSession& session);
void AddImportCtyCommand(CLI::App& app, CalcSession& session);
void AddCallCommand(CLI::App& app, CalcSession& session);
void AddMapCommand(CLI::App& app, CalcSession& session);
void AddCoverageCommand(CLI::App& app, CalcSession& session);
void AddSolarCommand(CLI::App& app, CalcSession& session);
void AddSpotsCommand(CLI::App& app, CalcSession& session);
void AddNeededCommand(CLI::App& app, CalcSession& session);
void AddBeaconsCommand(CLI::App& app, CalcSession& session);
void AddGrayLinePathCommand(CLI::App& app, CalcSession& session);
void AddRotateCommand(CLI::App& app, CalcSession& session);
