/*
 * Holds the quick guide's HTML and shows it in its own window. TextoDeLaGuia gives the text.
 * MuestraGuia builds a dialog around a QTextBrowser that renders the text, shows it without
 * waiting, and lets it delete itself when it is closed.
 */
#include "brenvola/app/guia.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QTextBrowser>
#include <QVBoxLayout>

// Returns a pointer to a string literal, so it stays valid for the whole program and needs no
// freeing. The text is HTML rendered by QTextBrowser, and MuestraGuia reads it as UTF-8. The menu
// names and keys it cites are only text here; nothing in this function ties them to the menus
// themselves.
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
puntero encima) lo elimina.</p>
<h3>2. Alimentar</h3>
<p>Cada chip necesita su alimentación: lleve un cable desde el terminal positivo (+5 V) de la fuente a la
pata VCC del chip (normalmente la última, arriba a la izquierda) y otro desde tierra (GND) a la pata de
tierra (normalmente la del extremo inferior derecho). Los tableros de interruptores, pulsadores y el
temporizador también tienen sus terminales VCC y GND; los leds llevan su terminal de tierra.</p>
<h3>3. Encender</h3>
<p>Pulse el interruptor de la fuente. Con el módulo encendido los leds muestran los niveles, los
interruptores y pulsadores cambian las entradas y el temporizador marca el paso. Cada interruptor da
0 con la palanca arriba y 1 con la palanca abajo, como indican las marcas del tablero. Para modificar el
circuito, apague primero el módulo: mientras está encendido, tableros, chips y cables se quedan donde
están y la barra de estado explica por qué.</p>
<h3>4. Observar y medir</h3>
<ul>
<li><b>Sonda.</b> Con el módulo encendido, deje el puntero sobre un agujero o terminal: la barra de estado
indica el nivel de esa conexión como una sonda lógica, «Nivel: 1», «Nivel: 0» o «sin conexión». Todos los
puntos unidos a él se marcan con un recuadro azul.</li>
<li><b>Ver niveles.</b> <b>Ver &gt; Ver niveles</b> pone un punto rojo (1) u oscuro (0) sobre cada punto
alimentado del circuito, y lo actualiza con cada cambio.</li>
<li><b>Patas de los chips.</b> Sobre una pata, una etiqueta da el chip, el número de la pata, su nombre en
la hoja de datos y su papel (entrada, salida, alimentación). Una raya sobre el nombre indica que la pata
actúa en nivel bajo. Sobre el cuerpo del chip aparece su patillaje completo: un dibujo con el número y el
nombre de cada pata.</li>
<li><b>Zoom.</b> <b>Ver &gt; Ampliar</b> (Ctrl++) y <b>Ver &gt; Reducir</b> (Ctrl+-) cambian el tamaño de la
mesa entre el 50 % y el 200 %; <b>Tamaño real</b> (Ctrl+0) vuelve al 100 %. Ctrl con la rueda del ratón
amplía o reduce alrededor del puntero.</li>
<li><b>Cronograma.</b> <b>Ver &gt; Cronograma</b> abre, bajo la mesa, el diagrama de tiempos de las señales
que elija: con el puntero sobre un agujero, un terminal, un interruptor o un led, pulse Ctrl+T (o el botón
derecho y <b>Añadir al cronograma</b>), hasta 16 señales. Cada encendido empieza un registro: una muestra
por tic del reloj y otra por cada interruptor o pulsador. Una banda rayada roja indica una red que oscila;
una línea discontinua en medio, una red sin nada que la excite. <b>Agrupar</b> lee de 2 a 8 señales como
un número binario; <b>PNG...</b>, <b>CSV...</b> y <b>VCD...</b> guardan el diagrama, las muestras o un
volcado VCD para un visor de formas de onda.</li>
</ul>
<h3>5. Deshacer y rehacer</h3>
<p><b>Edición &gt; Deshacer</b> (Ctrl+Z) revierte el último cambio de la mesa (tableros, chips y cables
colocados, movidos o retirados) y <b>Edición &gt; Rehacer</b> (Ctrl+Y) lo vuelve a aplicar; también están en
la barra de herramientas. Con el módulo encendido no se puede deshacer: apáguelo antes.</p>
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
<h3>Ejemplos</h3>
<p>En <b>Ayuda &gt; Ejemplos</b> hay circuitos listos para abrir, encender y estudiar: una compuerta AND,
un sumador, un biestable y dos contadores. Cada ejemplo se abre como un circuito nuevo: puede cambiarlo
sin miedo, y <b>Almacenar</b> pide un nombre, de modo que el ejemplo original no se modifica.
<b>Circuitos &gt; Nuevo</b> lo retira de la mesa.</p>)";
}

// Each call builds a new dialog. It is not modal, so the call returns at once while the window
// stays open. Because of WA_DeleteOnClose the dialog is deleted when it closes, so the returned
// pointer must not be used after the user closes it. A parent, when given, also owns the dialog
// and deletes it.
QDialog* MuestraGuia(QWidget* padre) {
  auto* dialogo = new QDialog(padre);
  // The object name lets the window be found with findChild.
  dialogo->setObjectName(QStringLiteral("GuiaRapida"));
  dialogo->setWindowTitle(QStringLiteral("Guía rápida"));
  dialogo->setAttribute(Qt::WA_DeleteOnClose);
  auto* texto = new QTextBrowser(dialogo);
  texto->setHtml(QString::fromUtf8(TextoDeLaGuia()));
  auto* botones = new QDialogButtonBox(QDialogButtonBox::Close, dialogo);
  // The Close button emits rejected; routing it to close() triggers the deletion on close.
  QObject::connect(botones, &QDialogButtonBox::rejected, dialogo, &QDialog::close);
  // Built on the dialog, the layout becomes the dialog's layout and stacks the text above the
  // button.
  auto* capas = new QVBoxLayout(dialogo);
  capas->addWidget(texto);
  capas->addWidget(botones);
  // A starting size only; the user can resize the window.
  dialogo->resize(560, 480);
  dialogo->show();
  return dialogo;
}
