#!/usr/bin/env python3
"""Writes the packaged surname list assets/Data/lastnames.json.

Surnames are built from stems and endings in the sound of the many baseball
countries, so that they read like real family names without being the names
of real players. The output is sorted and the same on every run.

    python3 scripts/make_player_names.py
"""

import json
import pathlib
import re

ENGLISH_STEMS = """
Ash Bar Bell Black Bram Bran Brook Bur Cal Carr Chal Clay Cor Cran Dal Dar
Den Dun East Ell Els Fair Farn Fen Fern Finch Gar Glen Gold Gran Grey Hal
Ham Hart Hast Haw Hay Hol Hunt Kel Kent Kes Lang Lind Lock Lor Mar Mel Mill
Mor Nor Oak Pem Pen Pres Quill Rad Ram Red Rook Rut Sal Shel Stan Stock
Stone Sut Tal Thorn Tur Wal War Wend West Whit Win Wood Wren Yar
""".split()

ENGLISH_ENDINGS = """
ford wick ley ton by more stead well worth field hurst gate brook den ridge
combe dale ham holt low mere shaw thorpe wood bury cott land wright
""".split()

SPANISH_STEMS = """
Alde Arro Bala Bena Cala Carre Caste Cerve Cordo Esca Estra Figue Galin
Garri Ibar Lare Loza Madri Manza Mendi Mora Nava Olme Orte Pala Pera Quin
Riba Robla Sala Sando Serra Tole Urba Valde Vela Zamo Zube Alca Beltra Cuen
""".split()

SPANISH_ENDINGS = """
do da les nez zar ino ero illa edo ares ales uela aga ote ano
""".split()

JAPANESE_STEMS = """
Aki Fuji Hara Hoshi Ishi Iwa Kawa Kita Kuro Matsu Mina Mori Naka Oga Saka
Shima Suga Taka Tani Toyo Uchi Yama Yoshi Hira Kado Kuma Mizu Nishi Sawa
""".split()

JAPANESE_ENDINGS = """
da hara kawa moto mura no saki shima ta yama zawa oka gawa be uchi
""".split()

NORDIC_STEMS = """
Berg Holm Lind Strand Dahl Vik Sand Ek Nord Sol Hag Fjell Lund Ask Bjorn
Hed Alm Sjo Rosen Tor
""".split()

NORDIC_ENDINGS = """
gren qvist strom mark berg sen stad lund dal by vall heim
""".split()

ITALIAN_STEMS = """
Bel Cala Cara Casa Cor Fal Gall Ler Mar Pes Ros San Ter Vit Bran Cioc Dor
Fen Luc Mont Orl Pag Ric Sca Tor Vald Zan
""".split()

ITALIAN_ENDINGS = """
etti ini ucci ello ano one ari ato esi otti
""".split()

SLAVIC_STEMS = """
Bor Dra Kov Lis Mar Nov Pav Rad Sok Vol Zel Bel Chor Grab Hor Kral Lev Mir
Pol Rus Stan Tom Vesel Zar
""".split()

SLAVIC_ENDINGS = """
ski ic enko ov ak ek czyk ovic in ar
""".split()

GAELIC_STEMS = """
Allister Ardle Brannock Cready Dermid Elroy Fadden Garvey Gowan Hale
Kenna Lennan Loughlin Morrow Naught Nulty Quarrie Rory Taggart Vicar
""".split()

GAELIC_PREFIXES = ["Mac", "Mc"]

# Plain family names that sound right in any clubhouse.
SINGLE_NAMES = """
Abernathy Achterberg Adeyemi Ahlgren Aldana Alvera Amsel Andrade Arbuckle
Arceneaux Archuleta Arviso Asante Bacigalupi Badeaux Bannerjee Baptiste
Barrientos Baumgart Beauchene Bergeron Bettencourt Bickerstaff Birkett
Blackwood Blanchard Boateng Bodine Bohannon Bonaventure Bouchard
Boudreaux Brathwaite Brunelle Buenrostro Burkhalter Cadwallader Calloway
Carrasquillo Cavanaugh Chastain Chatterjee Clarkson Coelho Colquitt Comeaux
Cortland Coughlin Courtemanche Cuthbert Dagostino Dalrymple Delacroix
Delgadillo Desjardins Dimitrov Doucette Drummond Duchesne Dufresne Eckhardt
Edelstein Emerick Escobedo Espinal Etheridge Fairweather Falcone Farquhar
Fensom Fitzhugh Fontenot Gastineau Giordano Gonsalves Goodacre Grijalva
Haldane Halvorsen Hargrove Hathaway Heathcote Hennessey Holloway Ingersoll
Jablonski Jaramillo Jaworski Kavanagh Kerrigan Kowalczyk Lachance Lafleur
Landreth Larochelle Lasalle Leibowitz Lindqvist Llewellyn Loera Lombardo
Mancuso Marchetti Mascarenhas Medeiros Merriweather Mulcahy Nakashima
Nieminen Nwosu Oduya Okafor Olmsted Onofrio Ostrowski Padgett Palomares
Paquette Pellegrino Pemberton Pinkney Plascencia Pomeroy Prudhomme Quezada
Rafferty Ravenscroft Redmond Rinaldi Robichaux Rosenthal Saavedra Santangelo
Satterfield Scarborough Schoenfeld Shackleford Sigurdsson Sorensen Spurlock
Szymanski Tafoya Takahara Thibodeaux Truesdale Umberger Urquhart Valdivia
Vandermeer Vasconcelos Villalobos Vukovich Waldvogel Wexford Whitlock Wojcik
Yarbrough Yokota Zaragoza Zelinski Zielinski
""".split()

# Names of the game's own legends and old friends, kept on purpose.
HOUSE_NAMES = ["Kesting", "Lurvey"]

# Surnames of famous real athletes and other public figures, and brand names,
# never offered even when the stems make them.
FAMOUS = """
Walton Stockton Marino Dalton Winfield Thornton Stanley Westbrook Eastwood
Sutton Presley Norton Oakley Marucci Mizuno Toyota Kawasaki Yamaha Mikasa
Zanetti Novak Tomic Zelenko Polak Polski Lundqvist Holmgren Nordstrom
Sandberg Sandstrom Holmstrom McHale MacHale
Ruth Aaron Mays Mantle Jeter Trout Ohtani Judge Betts Harper Stanton Griffey
Bonds Clemens Maddux Koufax Gehrig Dimaggio Ripken Pujols Ortiz Rivera
Ramirez Cabrera Soto Acuna Tatis Machado Altuve Correa Arenado Kershaw
Scherzer Verlander Degrom Bumgarner Posey Votto Goldschmidt Lindor Seager
Guerrero Sosa Mcgwire Clemente Cobb Seaver Gibson Bench Boggs Gwynn Suzuki
Matsui Matsuzaka Darvish Tanaka Nomo Kuroda Iwakuma Maeda Kikuchi Senga
Fukudome Uehara Mattingly Wainwright Guidry Trevino Pettigrew Stroud
Tillman Montoya Camacho Cordero Peralta Renteria Iglesias Ibarra Navarrete
Salcedo Marroquin Gallardo Alvarado Valdespino Garriga Lozano Ledesma
Maldonado Pacheco Montalvo Castellano Bedrosian Quintanilla Hinojosa
Sepulveda Zuniga Benavides Cisneros Galarza Huerta Ayala Fonseca
""".split()


# Letter runs an English reader would snigger at, wherever they fall in a name.
AWKWARD = ["shit", "turd", "vag", "hore", "nig", "ass", "tit", "cum", "fag", "poo", "butt", "fart", "crap",
           "anus", "anal", "piss", "sex", "nazi", "rape", "dick", "cock", "slut", "twat", "wank"]


def compounds(stems, endings, prefix="", elide=False):
    for stem in stems:
        for ending in endings:
            joined = stem
            if elide and stem[-1] in VOWELS and ending[0] in VOWELS:
                # Two vowels meet: the ending's vowel wins ("Nava" + "ero" is "Navero").
                joined = stem[:-1]
            elif elide and len(ending) == 2 and stem[-2:].lower() == ending:
                # "Cordo" + "do" stutters.
                continue
            elif len(ending) == 2 and stem[-1] in VOWELS and stem[-2].lower() == ending[0]:
                # "Sando" + "da" repeats its last syllable's consonant.
                continue
            elif len(ending) == 2 and ending[0] in VOWELS and stem[-1].lower() == ending[1]:
                # So does "Pav" + "ov".
                continue
            yield prefix + joined + ending


VOWELS = set("aeiou")


def reads_well(name):
    lower = name.lower()
    if not 4 <= len(name) <= 13:
        return False
    if re.search(r"(.)\1\1", lower):
        return False
    if re.search(r"[aeiou]{3}|aa|ii|uu", lower):
        return False
    if any(run in lower for run in AWKWARD):
        return False
    if re.search(r"[^aeiouy]{4}", lower):
        return False
    if re.search(r"[^aeiouy]([^aeiouy])\1", lower):
        return False
    # A stem ending with the letter its ending starts with doubles an awkward
    # consonant ("Kelley" reads, "Burnnley" does not).
    if re.search(r"([bcdfgkmnprtvwz])\1[^aeiouylrs]", lower):
        return False
    return True


def main():
    names = set()
    names.update(compounds(ENGLISH_STEMS, ENGLISH_ENDINGS))
    names.update(compounds(SPANISH_STEMS, SPANISH_ENDINGS, elide=True))
    names.update(compounds(JAPANESE_STEMS, JAPANESE_ENDINGS))
    names.update(compounds(NORDIC_STEMS, NORDIC_ENDINGS))
    names.update(compounds(ITALIAN_STEMS, ITALIAN_ENDINGS, elide=True))
    names.update(compounds(SLAVIC_STEMS, SLAVIC_ENDINGS))
    for prefix in GAELIC_PREFIXES:
        names.update(compounds(GAELIC_STEMS, [""], prefix))
    names = {name[0].upper() + name[1:] for name in names if reads_well(name)}
    names.update(SINGLE_NAMES)
    famous = {name.lower() for name in FAMOUS}
    names = sorted(name for name in names if name.lower() not in famous)
    names.extend(name for name in HOUSE_NAMES if name not in names)
    names.sort()

    target = pathlib.Path(__file__).resolve().parent.parent / "assets" / "Data" / "lastnames.json"
    target.write_text(json.dumps(names, indent=0, ensure_ascii=False) + "\n", encoding="utf-8")
    print(f"{len(names)} surnames written to {target}")


if __name__ == "__main__":
    main()
