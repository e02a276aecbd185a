// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What Create Profile does once its dialog has closed with OK (list text, add,
// the list's new row, save) at 16379 profiles, against the save alone.
#include "BenchProfiles.h"
#include "PairedTimes.h"
#include "RatioReport.h"
#include "core/profile/ProfileFile.h"
#include "gui/window/ProfileListModel.h"
#include "gui/window/ProfileListView.h"
#include "tests/support/core/TempDir.h"

#include <QApplication>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace tessivar {
namespace {

namespace fs = std::filesystem;

constexpr int StoredCount = TProfileCollection::MaxCount - 1;

// The list as the main window has it: the model over the document, shown in
// a view of the main window's list size.
struct TProfileList {
    TProfileList() {
        if (!SaveProfileFile(SortedProfiles(StoredCount), Document.File())) {
            std::abort();
        }
        Document.Load();
        Model = std::make_unique<TProfileListModel>(Document, nullptr);
        View = std::make_unique<TProfileListView>(nullptr);
        View->setModel(Model.get());
        View->resize(445, 90);
        View->show();
        QCoreApplication::processEvents();

        // A new profile that sorts into the middle of the list.
        StoreFieldText(Working.Name, "Person 08189 Second");
        Working.Male = 1;
        StoreFieldText(Working.Day, "1");
        StoreFieldText(Working.Month, "1");
        StoreFieldText(Working.Year, "2000");
    }
    ~TProfileList() {
        View.reset();
        Model.reset();
    }

    TTempDir Dir;
    TProfileDocument Document{Dir / ProfileFileName};
    std::unique_ptr<TProfileListModel> Model;
    std::unique_ptr<TProfileListView> View;
    TProfileRecord Working{};
};

// Made in main, after the application object and gone before it.
TProfileList* CurrentList = nullptr;

TProfileList& List() {
    return *CurrentList;
}

using TClock = std::chrono::steady_clock;

double MillisecondsSince(TClock::time_point start) {
    return std::chrono::duration<double, std::milli>(TClock::now() - start).count();
}

// Create beside the save alone.
TPairedTimes CreateAndSaveTimes;

void CreateAfterOkBesideSaveAlone(benchmark::State& state) {
    TProfileList& list = List();
    for (auto _ : state) {
        const TClock::time_point createStart = TClock::now();
        const TStoreResult stored = list.Document.Add(list.Working);
        if (stored.Outcome != TStoreOutcome::Stored || !list.Document.Save()) {
            state.SkipWithError("create failed");
        }
        // The view lays out and paints its new row from the event loop.
        QCoreApplication::processEvents();
        const double create = MillisecondsSince(createStart);

        list.Document.Remove(
            list.Document.Profiles().FindKey(FieldText(stored.Record.ListText)).Index);
        QCoreApplication::processEvents();

        const TClock::time_point saveStart = TClock::now();
        if (!list.Document.Save()) {
            state.SkipWithError("save failed");
        }
        const double save = MillisecondsSince(saveStart);

        CreateAndSaveTimes.Add(create, save);
        state.SetIterationTime((create + save) / 1000);
    }
}

BENCHMARK(CreateAfterOkBesideSaveAlone)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(4);

constexpr double Goal = 1.2;

void PrintRatio() {
    PrintPairedRatio("create after OK at " + std::to_string(StoredCount) + " profiles",
                     "save alone", CreateAndSaveTimes, Goal);
}

} // namespace
} // namespace tessivar

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    tessivar::TProfileList list;
    tessivar::CurrentList = &list;
    const int result = tessivar::RunWithRatios(argc, argv, {});
    tessivar::PrintRatio();
    return result;
}
