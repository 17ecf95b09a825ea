#include "mapelio/montar.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <ostream>

#include "mapelio/montaje/montaje.h"
#include "mapelio/nucleo/kdf.h"
#include "plataforma/archivos.h"

int MontaDesdeOrdenes(const std::string& kdf, const std::string& raiz, const std::string& salida, std::ostream& errores) {
  const ArchivoLeido archivo = LeeArchivo(kdf, kTamanoMaximoKDF);
  if (archivo.resultado == Lectura::NoLegible) {
    errores << "No se ha podido leer el fichero " << kdf << '\n';
    return 1;
  }
  const CamposKDF campos = archivo.resultado == Lectura::Leido ? LeeCamposKDF(archivo.bytes) : CamposKDF{};
  Funcion f;
  if (!CompruebaKDF(campos.numVar, campos.nomVar, campos.tabla, campos.crc) || !AplicaKDF(campos, f)) {
    errores << "Error, fichero alterado o no del tipo KDF\n";
    return 1;
  }
  // Ties of the "Karnaugh" search are broken by a source of fixed seed: the same function gives
  // the same file on every run, the file the window writes after a Resolver with that source.
  const Solucion s = montaje::SolucionDeFuncion(f, FuenteAzarFija());
  const std::optional<montaje::Raiz> r = montaje::RaizDeSolucion(s, raiz);
  if (!r) {
    errores << "No hay ninguna solución \"" << raiz << "\" que montar; las soluciones son:";
    for (const std::string& nombre : montaje::RaicesMontables(s)) errores << " \"" << nombre << '"';
    errores << '\n';
    return 1;
  }
  const montaje::Circuito c = montaje::MontaCircuito(f.NumVar(), *r);
  if (!c.correcto) {
    errores << c.mensaje << '\n';
    return 1;
  }
  if (!EscribeArchivo(salida, c.texto)) {
    errores << "No se ha podido guardar el circuito " << salida << '\n';
    return 1;
  }
  return 0;
}

std::string BrenvolaJunto() {
  const QFileInfo programa(QCoreApplication::applicationDirPath() + QStringLiteral("/brenvola"));
  return programa.isFile() && programa.isExecutable() ? programa.absoluteFilePath().toStdString() : std::string();
}
