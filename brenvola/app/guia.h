#pragma once
class QWidget;
class QDialog;

// "Guía rápida": a short guide to building, feeding and switching on a
// circuit and to reading the breadboard, in a scrollable window that stays
// open beside the bench. The window is owned by `padre`.
QDialog* MuestraGuia(QWidget* padre);

// The guide's text (HTML).
const char* TextoDeLaGuia();
