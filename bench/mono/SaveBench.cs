// The platform's BinaryFormatter on the village of bench/save_codec_bench.cpp: times capture
// (fresh records, as each component's CaptureState makes them) plus serialize, and deserialize.
// Prints "capture_and_write_ns=<n> read_ns=<n> bytes=<n>".
using System;
using System.Collections.Generic;
using System.Diagnostics;
using System.IO;
using System.Runtime.Serialization.Formatters.Binary;

public static class SaveBench {
    static UnitSave Unit(int i) {
        var u = new UnitSave();
        u.unitPosition = new SerializableVector(i * 0.75f, 1.7f, 0f);
        u.lastRowCoord = 1.5f + (i % 4) * 0.25f;
        u.placeInSquadIndex = i < 6 ? i : -1;
        u.indexInLayer = i; u.level = i % 5; u.serialNumber = i / 9 + 1;
        u.currentRole = (UnitRole)(i % 10); u.currentActivity = (ActivityName)(i % 8);
        u.reachedCampfire = true; u.goldCount = i % 7; u.woodHarvestingTimer = i * 0.5f;
        return u;
    }

    static Dictionary<string, object> One(string key, object value) {
        var d = new Dictionary<string, object>();
        d[key] = value;
        return d;
    }

    static Dictionary<string, object> Capture() {
        var root = new Dictionary<string, object>();
        var wallet = new WalletSave(); wallet.gold = 5000; wallet.wood = 1200; wallet.rocks = 800; wallet.gems = 35;
        root["wallet"] = One("Wallet", wallet);
        string[] plain = { "Castle", "Storage", "Apartment", "Apartment", "Apartment", "Barrack", "Hospital", "Mine" };
        for (int i = 0; i < plain.Length; i++) {
            var b = new BuildingSave(BuildState.Finished); b.level = 2;
            root["building" + i] = One(plain[i], b);
        }
        root["campfire"] = One("Campfire", new CampfireSave());
        root["kitchen"] = One("Kitchen", new KitchenSave());
        root["college"] = One("College", new SchoolSave());
        root["warriorCollege"] = One("CollegeForWarriors", new SchoolSave());
        root["toilet"] = One("Toilet", new ToiletSave());
        root["training"] = One("TrainingPlace", new TrainingFieldSave());
        root["hero"] = One("Player", new PlayerSave());
        var skins = new WarriorsSkinNamesSave(); skins.knightSkin = "knight_gold"; skins.archerSkin = "archer_green";
        root["skins"] = One("WarriorsSkinNameHolder", skins);
        root["spawner"] = One("UnitSpawner", 12.5f);
        var units = new AllUnitsSave(); units.squadQuantity = 6; units.units = new List<UnitSave>();
        for (int i = 0; i < 200; i++) units.units.Add(Unit(i));
        root["units"] = One("AllUnitsSaveHolder", units);
        root["serials"] = One("SerialNumbersHolder", new SerialNumbersSave());
        root["battle"] = One("Vastholm.Battle.BattleController", new BattlesSave(4, 1));
        root["shop"] = One("ShopController", new ShopSave());
        var offers = new Dictionary<string, object>();
        foreach (var name in new[] { "Offer_SuperSkin", "Offer_SpeedBoostHero", "Offer_AutoHarvest",
                                     "Offer_SpeedBoostHarvesters", "Offer_DoubleHarvestedResouces" })
            offers[name] = new OfferSave();
        root["offers"] = offers;
        root["ui"] = One("UIController", new UIControllerSave());
        root["offline"] = One("OfflineTimeAccomplisher", new DateTime(639000000000000000L, DateTimeKind.Local));
        root["tutorial"] = One("Vastholm.Tutorial.TutorialController", 12);
        return root;
    }

    static double NanosecondsPerRun(Action run, int runs) {
        for (int i = 0; i < runs / 10 + 1; i++) run();  // warm the JIT
        var watch = Stopwatch.StartNew();
        for (int i = 0; i < runs; i++) run();
        return watch.Elapsed.TotalMilliseconds * 1e6 / runs;
    }

    public static void Main(string[] args) {
        int runs = args.Length > 0 ? int.Parse(args[0]) : 2000;
        var formatter = new BinaryFormatter();
        byte[] bytes = null;
        double write = NanosecondsPerRun(() => {
            var stream = new MemoryStream();
            formatter.Serialize(stream, Capture());
            bytes = stream.ToArray();
        }, runs);
        double read = NanosecondsPerRun(() => {
            var graph = (Dictionary<string, object>)formatter.Deserialize(new MemoryStream(bytes));
            if (graph.Count == 0) throw new Exception("empty");
        }, runs);
        Console.WriteLine("capture_and_write_ns=" + write.ToString("F0") + " read_ns=" + read.ToString("F0") +
                          " bytes=" + bytes.Length);
    }
}
