#pragma once

#include "board/TableState.h"
#include "board/view/ToyBox.h"
#include "platform/ui/Component.h"

/// What the game puts on places: the jail cell, the parking sign, the marks of cards, and passing effects. Places that
/// the board lacks are traced and skipped.
class Props final : public Ui::Component {
public:
    Props(ToyBox& toys, const TableState& table);

    /// The jail cell's piece (JailCellMono): lowered over a jailed pawn and raised when it leaves.
    void playJailCellDown();
    void playJailCellUp();
    /// The parking sign (RotateTabelaMono): it comes up with the pot and goes when the pot is empty.
    void setParkingMoney(int parkingMoney);

    void setOlympics(int landID);
    void clearOlympics() const { olympics.hide(); }
    void setLighting(int landID);
    void clearLighting() const { lighting.hide(); }
    void setTrapBed(int landID, bool isTrap);
    void clearTrapBed(bool isTrap) const;
    /// The trap's jaws (TrapMono) shut once; `openRemoveTrap` opens them and takes the trap away.
    void closeTrapBed(bool isTrap);
    void openRemoveTrap();

    void playTornado(int landID);
    void playParticle(Ui::Vec3 pawnPosition);

private:
    Ui::Node hidden(const char* name, const std::function<Ui::Mesh()>& shape, const char* layout);
    bool putOn(const Ui::Node& prop, int landID, const char* sound, double across);
    Ui::Routine swingJaws(double from, double to);
    Ui::Routine liftJailCell();
    Ui::Routine removeTrap();
    Ui::Routine whirl(Ui::Node funnel);
    Ui::Routine toss(Ui::Node coin, Ui::Vec3 from, double direction);

    ToyBox& m_toys;
    const TableState& m_table;
    Ui::Node jail, tabela, olympics, lighting, bed, trap;
    std::array<Ui::Node, 2> m_jaws;
    bool jailDown = false;
    bool m_trapClosed = false;
    Ui::RoutineHandle m_jailMotion, m_trapMotion;
};
