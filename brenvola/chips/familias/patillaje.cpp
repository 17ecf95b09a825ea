// Datasheet pin names of every catalogue chip, DIP package, pin 1 first.
#include "brenvola/chips/familias/patillaje.h"

namespace {

struct Patillaje {
  int codigo;
  const char* nombres;  // pin names separated by single spaces
};

#define CUATRO_DOS "1A 1B 1Y 2A 2B 2Y GND 3Y 3A 3B 4Y 4A 4B VCC"
#define TRES_TRES "1A 1B 2A 2B 2C 2Y GND 3Y 3A 3B 3C 1Y 1C VCC"
#define DOS_CUATRO "1A 1B NC 1C 1D 1Y GND 2Y 2A 2B NC 2C 2D VCC"
#define JK_113 "1CLK 1K 1J /1PRE 1Q /1Q GND /2Q 2Q /2PRE 2J 2K 2CLK VCC"
#define OCHO_D "1Q 1D 2D 2Q 3Q 3D 4D 4Q GND CLK 5Q 5D 6D 6Q 7Q 7D 8D 8Q VCC"
#define SINCRONO "/CLR CLK A B C D ENP GND /LOAD ENT QD QC QB QA RCO VCC"
#define REVERSIBLE "U//D CLK A B C D /ENP GND /LOAD /ENT QD QC QB QA /RCO VCC"
#define ARRIBA_ABAJO "B QB QA /CTEN D//U QC QD GND D C /LOAD MAX/MIN /RCO CLK A VCC"
#define DOS_RELOJES "B QB QA DOWN UP QC QD GND D C /LOAD /CO /BO CLR A VCC"
#define DIVISOR_196 "CT//LOAD QC C A QA CLK2 GND CLK1 QB B D QD /CLR VCC"
#define DECADAS_DOBLE "1CKA 1CLR 1QA 1CKB 1QB 1QC 1QD GND 2QD 2QC 2QB 2CKB 2QA 2CLR 2CKA VCC"
#define SELECTOR_DOBLE "/1G B 1C3 1C2 1C1 1C0 1Y GND 2Y 2C0 2C1 2C2 2C3 A /2G VCC"
#define SELECTOR_DOBLE_INV "/1G B 1C3 1C2 1C1 1C0 /1Y GND /2Y 2C0 2C1 2C2 2C3 A /2G VCC"
#define SIETE_SEGMENTOS "B C /LT /BI//RBO /RBI D A GND /e /d /c /b /a /g /f VCC"

constexpr Patillaje kPatillajes[] = {
    {7000, CUATRO_DOS},
    {7002, "1Y 1A 1B 2Y 2A 2B GND 3A 3B 3Y 4A 4B 4Y VCC"},
    {7004, "1A 1Y 2A 2Y 3A 3Y GND 4Y 4A 5Y 5A 6Y 6A VCC"},
    {7008, CUATRO_DOS},
    {7010, TRES_TRES},
    {7011, TRES_TRES},
    {7020, DOS_CUATRO},
    {7021, DOS_CUATRO},
    {7027, TRES_TRES},
    {7030, "A B C D E F GND Y NC NC G H NC VCC"},
    {7032, CUATRO_DOS},
    {7042, "0 1 2 3 4 5 6 GND 7 8 9 D C B A VCC"},
    {7047, SIETE_SEGMENTOS},
    {7051, "1A 2A 2B 2C 2D 2Y GND 1Y 1C 1D 1E 1F 1B VCC"},
    {7054, "A B C D E Y GND NC F G H I J VCC"},
    {7055, "A B C D NC NC GND Y NC E F G H VCC"},
    {7073, "1CLK /1CLR 1K VCC 2CLK /2CLR 2J /2Q 2Q 2K GND 1Q /1Q 1J"},
    {7074, "/1CLR 1D 1CLK /1PRE 1Q /1Q GND /2Q 2Q /2PRE 2CLK 2D /2CLR VCC"},
    {7075, "/1Q 1D 2D 3C,4C VCC 3D 4D /4Q 4Q 3Q /3Q GND 1C,2C /2Q 2Q 1Q"},
    {7076, "1CLK /1PRE /1CLR 1J VCC 2CLK /2PRE /2CLR 2J /2Q 2Q 2K GND /1Q 1Q 1K"},
    {7077, "1D 2D 3C,4C VCC 3D 4D NC 4Q 3Q NC GND 1C,2C 2Q 1Q"},
    {7083, "A4 Σ3 A3 B3 VCC Σ2 B2 A2 Σ1 A1 B1 GND C0 C4 Σ4 B4"},
    {7085, "B3 IA<B IA=B IA>B OA>B OA=B OA<B GND B0 A0 B1 A1 A2 B2 A3 VCC"},
    {7086, CUATRO_DOS},
    {7090, "CKB R0(1) R0(2) NC VCC R9(1) R9(2) QC QB GND QD QA NC CKA"},
    {7092, "CKB NC NC NC VCC R0(1) R0(2) QD QC GND QB QA NC CKA"},
    {7093, "CKB R0(1) R0(2) NC VCC NC NC QC QB GND QD QA NC CKA"},
    {7095, "SER A B C D MODE GND CLK2 CLK1 QD QC QB QA VCC"},
    {7107, "1J /1Q 1Q 1K 2Q /2Q GND 2J 2CLK /2CLR 2K 1CLK /1CLR VCC"},
    {7109, "/1CLR 1J /1K 1CLK /1PRE 1Q /1Q GND /2Q 2Q /2PRE 2CLK /2K 2J /2CLR VCC"},
    {7112, "1CLK 1K 1J /1PRE 1Q /1Q /2Q GND 2Q /2PRE 2J 2K 2CLK /2CLR /1CLR VCC"},
    {7113, JK_113},
    {7114, "/CLR 1K 1J /1PRE 1Q /1Q GND /2Q 2Q /2PRE 2J 2K CLK VCC"},
    {7133, "A B C D E F G GND Y H I J K L M VCC"},
    {7137, "A B C /GL /G2 G1 /Y7 GND /Y6 /Y5 /Y4 /Y3 /Y2 /Y1 /Y0 VCC"},
    {7138, "A B C /G2A /G2B G1 /Y7 GND /Y6 /Y5 /Y4 /Y3 /Y2 /Y1 /Y0 VCC"},
    {7139, "/1G 1A 1B /1Y0 /1Y1 /1Y2 /1Y3 GND /2Y3 /2Y2 /2Y1 /2Y0 2B 2A /2G VCC"},
    {7147, "/I4 /I5 /I6 /I7 /I8 /A2 /A1 GND /A0 /I9 /I1 /I2 /I3 /A3 NC VCC"},
    {7148, "/I4 /I5 /I6 /I7 /EI /A2 /A1 GND /A0 /I0 /I1 /I2 /I3 /GS /EO VCC"},
    {7151, "D3 D2 D1 D0 Y W /G GND C B A D7 D6 D5 D4 VCC"},
    {7153, SELECTOR_DOBLE},
    {7155, "1C /1G B /1Y3 /1Y2 /1Y1 /1Y0 GND /2Y0 /2Y1 /2Y2 /2Y3 A /2G /2C VCC"},
    {7157, "A//B 1A 1B 1Y 2A 2B 2Y GND 3Y 3B 3A 4Y 4B 4A /G VCC"},
    {7158, "A//B 1A 1B /1Y 2A 2B /2Y GND /3Y 3B 3A /4Y 4B 4A /G VCC"},
    {7160, SINCRONO},
    {7161, SINCRONO},
    {7162, SINCRONO},
    {7163, SINCRONO},
    {7164, "A B QA QB QC QD GND CLK /CLR QE QF QG QH VCC"},
    {7165, "SH//LD CLK E F G H /QH GND QH SER A B C D CLK_INH VCC"},
    {7166, "SER A B C D CLK_INH CLK GND /CLR E F G QH H SH//LD VCC"},
    {7168, REVERSIBLE},
    {7169, REVERSIBLE},
    {7170, "D2 D3 D4 RB RA Q4 Q3 GND Q2 Q1 /GR /GW WB WA D1 VCC"},
    {7174, "/CLR 1Q 1D 2D 2Q 3D 3Q GND CLK 4Q 4D 5Q 5D 6D 6Q VCC"},
    {7175, "/CLR 1Q /1Q 1D 2D /2Q 2Q GND CLK 3Q /3Q 3D 4D /4Q 4Q VCC"},
    {7181, "/B0 /A0 S3 S2 S1 S0 Cn M /F0 /F1 /F2 GND /F3 A=B /P Cn+4 /G /B3 /A3 /B2 /A2 /B1 /A1 VCC"},
    {7190, ARRIBA_ABAJO},
    {7191, ARRIBA_ABAJO},
    {7192, DOS_RELOJES},
    {7193, DOS_RELOJES},
    {7194, "/CLR SR A B C D SL GND S0 S1 CLK QD QC QB QA VCC"},
    {7195, "/CLR J /K A B C D GND SH//LD CLK /QD QD QC QB QA VCC"},
    {7196, DIVISOR_196},
    {7197, DIVISOR_196},
    {7247, SIETE_SEGMENTOS},
    {7256, "A B 1D 1Q0 1Q1 1Q2 1Q3 GND 2Q0 2Q1 2Q2 2Q3 2D /G /CLR VCC"},
    {7259, "S0 S1 S2 Q0 Q1 Q2 Q3 GND Q4 Q5 Q6 Q7 D /G /CLR VCC"},
    {7260, "1A 1B 1C 2A 1Y 2Y GND 2B 2C 2D 2E 1D 1E VCC"},
    {7273, "/CLR " OCHO_D},
    {7279, "/1R /1S1 /1S2 1Q /2R /2S 2Q GND 3Q /3S1 /3S2 /3R 4Q /4S /4R VCC"},
    {7280, "G H NC I ΣEVEN ΣODD GND A B C D E F VCC"},
    {7283, "Σ2 B2 A2 Σ1 A1 B1 C0 GND C4 Σ4 B4 A4 Σ3 A3 B3 VCC"},
    {7290, "R9(1) NC R9(2) QC QB NC GND QD QA CKA CKB R0(1) R0(2) VCC"},
    {7293, "NC NC NC QC QB NC GND QD QA CKA CKB R0(1) R0(2) VCC"},
    {7298, "B2 A2 A1 B1 C2 D2 D1 GND C1 WS CLK QD QC QB QA VCC"},
    {7352, SELECTOR_DOBLE_INV},
    {7375, "1D /1Q 1Q 1C,2C 2Q /2Q 2D GND 3D /3Q 3Q 3C,4C 4Q /4Q 4D VCC"},
    {7377, "/G " OCHO_D},
    {7378, "/G 1Q 1D 2D 2Q 3D 3Q GND CLK 4Q 4D 5Q 5D 6D 6Q VCC"},
    {7379, "/G 1Q /1Q 1D 2D /2Q 2Q GND CLK 3Q /3Q 3D 4D /4Q 4Q VCC"},
    {7386, "1A 1B 1Y 2Y 2A 2B GND 3A 3B 3Y 4Y 4A 4B VCC"},
    {7390, DECADAS_DOBLE},
    {7393, "1A 1CLR 1QA 1QB 1QC 1QD GND 2QD 2QC 2QB 2QA 2CLR 2A VCC"},
    {7398, "WS QA /QA A1 A2 B2 B1 /QB QB GND CLK QC /QC C1 C2 D2 D1 /QD QD VCC"},
    {7399, "WS QA A1 A2 B2 B1 QB GND CLK QC C1 C2 D2 D1 QD VCC"},
    {7490, "1A 1CLR 1QA 1SET9 1QB 1QC 1QD GND 2QD 2QC 2QB 2SET9 2QA 2CLR 2A VCC"},
    {7669, REVERSIBLE},
};

}  // namespace

std::string_view NombreDePatilla(int codigo, int patilla) {
  if (patilla < 1) return {};
  for (const Patillaje& p : kPatillajes) {
    if (p.codigo != codigo) continue;
    std::string_view resto = p.nombres;
    for (int i = 1;; ++i) {
      const std::size_t fin = resto.find(' ');
      if (i == patilla) return resto.substr(0, fin);
      if (fin == std::string_view::npos) return {};
      resto.remove_prefix(fin + 1);
    }
  }
  return {};
}

std::vector<TramoDeNombre> TramosDeNombre(std::string_view nombre) {
  std::vector<TramoDeNombre> tramos;
  while (!nombre.empty()) {
    TramoDeNombre t;
    if (nombre.front() == '/') {
      t.negado = true;
      nombre.remove_prefix(1);
    }
    const std::size_t fin = nombre.find('/');
    t.texto = nombre.substr(0, fin);
    tramos.push_back(t);
    if (fin == std::string_view::npos) break;
    nombre.remove_prefix(fin + 1);
  }
  return tramos;
}
