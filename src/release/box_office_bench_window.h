// The box-office test bench window boForm (Qt): 60 drop-down lists of inputs, the 30 results
// in order, the last run's revenue breakdown, and the buttons that run, reset and close it.
#pragma once

#include <QWidget>

#include <array>

#include "release/box_office_bench.h"

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace velmora {

class boForm : public QWidget {
  public:
    // Opening: takes the backups of CurProject and Difficulty, lays out the lists, fills them
    // and runs the bench once.
    explicit boForm(QWidget* owner = nullptr);
    ~boForm() override;

    // The window's handlers and methods.
    void Command1Click();  // "30 Box Office Results"
    void Command2Click();  // "Close"
    void Command3Click();  // "Reset Project"
    void boOptClick(int index);
    void LoadComboBoxes();
    void boFormBoxOfficeResults();

    QComboBox* boOpt(int index) const { return boOpt_[static_cast<size_t>(index)]; }
    QListWidget* List1() const { return list1_; }
    QListWidget* List2() const { return list2_; }
    QLabel* Label1() const { return label1_; }
    QPushButton* Command1() const { return command1_; }
    QPushButton* Command2() const { return command2_; }
    QPushButton* Command3() const { return command3_; }

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void Unload();

    BenchBackup backup_;
    QLabel* label1_ = nullptr;
    QPushButton* command1_ = nullptr;
    QPushButton* command2_ = nullptr;
    QPushButton* command3_ = nullptr;
    QListWidget* list1_ = nullptr;
    QListWidget* list2_ = nullptr;
    std::array<QComboBox*, kBenchBoxes> boOpt_{};
    bool unloaded_ = false;
};

// Opens the bench on the current project, in front of owner and keeping the rest of the game
// from input while it is up (a running game only: otherwise "Must be playing a game."); brings
// it forward when it is open already. Returns the window (null without a game).
boForm* OpenBoxOfficeBench(QWidget* owner);
// The open bench, or null.
boForm* BoxOfficeBenchInstance();

}  // namespace velmora
