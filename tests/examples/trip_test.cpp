// The trip planner, as a person meets it. With QELUI_SCREENSHOTS set, also its pictures.

#include <tests/examples/ReadExample.h>
#include <tests/support/ui/Screenshot.h>
#include <tests/support/view/TestView.h>

#include <QApplication>
#include <QLineEdit>

namespace test_support {
namespace {

// Each letter has to be the mnemonic of its field in the example, since GoTo() presses it together
// with Option.
constexpr Qt::Key kDestination = Qt::Key_G;
constexpr Qt::Key kDeparture = Qt::Key_L;
constexpr Qt::Key kDistance = Qt::Key_D;
constexpr Qt::Key kSpeed = Qt::Key_S;
constexpr Qt::Key kTime = Qt::Key_T;

// The fields are reached by their mnemonics.
class Trip : public testing::Test {
 protected:
  // Moves the keyboard to the field and returns it. The cast to a reference throws std::bad_cast
  // if the mnemonic led to some other kind of widget.
  QLineEdit& GoTo(Qt::Key field) {
    mView.Press(field, qelui::utility::kOptionKey);
    return dynamic_cast<QLineEdit&>(*QApplication::focusWidget());
  }

  // Selecting everything first makes the text replace the old one. The keyboard stays in the field
  // afterwards.
  void Enter(Qt::Key field, std::string_view text) {
    GoTo(field).selectAll();
    Type(text);
  }

  // Reads distance, speed and time, in that order, as the fields show them. It walks through the
  // fields to do so and leaves the keyboard in the time's.
  std::string Numbers() {
    const QStringList texts{GoTo(kDistance).text(), GoTo(kSpeed).text(), GoTo(kTime).text()};
    return texts.join(' ').toStdString();
  }

  TestView mView{ReadExample("trip.vsk"), ReadExample("trip.lumo")};
};

TEST_F(Trip, TheTwoNumbersEditedLastDecideTheThird) {
  EXPECT_EQ(Numbers(), "315 90 3.5");
  Enter(kDistance, "400");
  Enter(kSpeed, "80");
  // Distance and speed were edited last, so the time follows: 400 / 80 = 5.
  EXPECT_EQ(Numbers(), "400 80 5");
  Enter(kTime, "0.75");
  // Now speed and time are the latest two, and the distance gives way: 80 * 0.75 = 60.
  EXPECT_EQ(Numbers(), "60 80 0.75");
  Enter(kDistance, "90");
  // Time and distance remain, so the speed is 90 / 0.75 = 120.
  EXPECT_EQ(Numbers(), "90 120 0.75");

  // The slider comes after the speed's field.
  GoTo(kSpeed);
  mView.Press(Qt::Key_Tab);
  mView.Press(Qt::Key_Home);
  // Home takes the slider to its lowest speed, 10. The distance was edited before it, so the time
  // becomes 90 / 10 = 9.
  EXPECT_EQ(Numbers(), "90 10 9");
}

TEST_F(Trip, MilesAreShownAndKilometresKept) {
  GoTo(kDistance);
  mView.Press(Qt::Key_Tab);
  mView.Press(Qt::Key_Down);
  // 315 / 1.609344 is about 195.7, which the field rounds; the cell below keeps the exact
  // kilometres.
  EXPECT_EQ(Numbers(), "196 90 3.5");
  EXPECT_EQ(mView.Cell("distance"), 315);
  Enter(kDistance, "100");
  EXPECT_DOUBLE_EQ(mView.Cell("distance").cast<double>(), 160.9344);
}

TEST_F(Trip, ReturnTakesWhatWasJustTypedUnlessItIsInvalid) {
  Enter(kDestination, "Évora");
  Enter(kDeparture, "2x5:1");
  // The field drops the x, and also the 5, which would have made the hour 25.
  EXPECT_EQ(GoTo(kDeparture).text(), "2:1");
  mView.Press(Qt::Key_Return);
  Enter(kDeparture, "2:15");
  // The departure is valid by now, so the second Return is refused for the speed alone. The check
  // below covers both Returns.
  Enter(kSpeed, "131");
  mView.Press(Qt::Key_Return);
  EXPECT_TRUE(mView.Actions().empty());

  Enter(kSpeed, "100");
  Enter(kTime, "1.5");
  mView.Press(Qt::Key_Return);
  ASSERT_EQ(mView.ActionNames(), std::vector<std::string>{"ok"});
  // The time was still being edited when Return came, yet it counts: 100 * 1.5 = 150.
  EXPECT_EQ(mView.Cell("result"), Value(R"({
      destination: 'Évora', departure: '2:15', distance: 150, speed: 100, time: 1.5})"));
}

TEST_F(Trip, DrawsInLightAndDark) {
  InLightAndDark([&](bool dark) {
    ProcessEvents();
    SaveScreenshot(mView.Window(), dark ? "trip_dark" : "trip");
  });
}

}  // namespace
}  // namespace test_support
