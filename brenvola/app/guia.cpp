#include "brenvola/app/guia.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QTextBrowser>
#include <QVBoxLayout>

const char* TextoDeLaGuia() {
  return R"(<h2>Guía rápida</h2>
<h3>1. Montar el circuito</h3>
<p>Con el módulo apagado, coloque los tableros desde el menú <b>Tableros</b>: protoboard, interruptores,
pulsadores, leds o leds de siete segmentos. Arrastre cada tablero por su marcador para moverlo y retírelo
con el botón derecho sobre el marcador.</p>
<p>Elija un circuito integrado en el menú <b>Circuitos TTL</b>. Aparece junto a la protoboard: arrástrelo
hasta que sus patas caigan sobre los agujeros y suéltelo. Un chip bien insertado queda a caballo sobre la
ranura central, con la muesca a la izquierda. El botón derecho sobre un chip lo elimina.</p>
<p>Para tender un cable, pulse sobre un agujero o terminal libre, arrastre hasta otro y suelte. Arrastre un
cable por su tramo para cambiar su recorrido; el botón derecho sobre un cable (o la tecla Supr con el
puntero encima) lo elimina. <b>Edición &gt; Deshacer</b> (Ctrl+Z) revierte el último cambio.</p>
<h3>2. Alimentar</h3>
<p>Cada chip necesita su alimentación: lleve un cable desde el terminal positivo (+5 V) de la fuente a la
pata VCC del chip (normalmente la última, arriba a la izquierda) y otro desde tierra (GND) a la pata de
tierra (normalmente la del extremo inferior derecho). Los tableros de interruptores, pulsadores y el
temporizador también tienen sus terminales VCC y GND; los leds llevan su terminal de tierra.</p>
<h3>3. Encender</h3>
<p>Pulse el interruptor de la fuente. Con el módulo encendido los leds muestran los niveles, los
interruptores y pulsadores cambian las entradas y el temporizador marca el paso. Para modificar el
circuito, apague primero el módulo.</p>
<h3>Cómo leer la protoboard</h3>
<ul>
<li>Cada columna de cinco agujeros (filas A a E arriba, F a J abajo) está unida por dentro: lo que se
conecta en un agujero llega a los otros cuatro de la misma columna y mitad.</li>
<li>La ranura central separa las dos mitades: las columnas de arriba no están unidas con las de abajo.
Por eso el chip se coloca sobre ella, con una fila de patas en cada mitad.</li>
<li>Los rieles de los bordes recorren la protoboard a lo largo: cada fila de un riel es una sola conexión,
útil para llevar +5 V y tierra a todos los chips.</li>
<li>Las patas de un chip se numeran desde la marca de la pata 1 (abajo a la izquierda, junto a la muesca)
hacia la derecha, y continúan por arriba de derecha a izquierda.</li>
</ul>
<p>En <b>Ayuda &gt; Ejemplos</b> hay circuitos listos para abrir, encender y estudiar.</p>)";
}

QDialog* MuestraGuia(QWidget* padre) {
  auto* dialogo = new QDialog(padre);
  dialogo->setObjectName(QStringLiteral("GuiaRapida"));
  dialogo->setWindowTitle(QStringLiteral("Guía rápida"));
  dialogo->setAttribute(Qt::WA_DeleteOnClose);
  auto* texto = new QTextBrowser(dialogo);
  texto->setHtml(QString::fromUtf8(TextoDeLaGuia()));
  auto* botones = new QDialogButtonBox(QDialogButtonBox::Close, dialogo);
  QObject::connect(botones, &QDialogButtonBox::rejected, dialogo, &QDialog::close);
  auto* capas = new QVBoxLayout(dialogo);
  capas->addWidget(texto);
  capas->addWidget(botones);
  dialogo->resize(560, 480);
  dialogo->show();
  return dialogo;
}
