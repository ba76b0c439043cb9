// Writes the platform-made fixtures of the codec tests (run with mono from this folder):
//   mcs MakeFixtures.cs && mono MakeFixtures.exe
using System;
using System.Collections.Generic;
using System.IO;
using System.Runtime.Serialization.Formatters.Binary;

public static class MakeFixtures {
    static void Write(string name, object graph) {
        using (var stream = File.Create(name)) new BinaryFormatter().Serialize(stream, graph);
    }

    public static void Main() {
        Write("empty_dictionary.bin", new Dictionary<string, object>());

        var cleared = new Dictionary<string, object>();
        cleared["gone"] = 1;
        cleared.Remove("gone");
        Write("cleared_dictionary.bin", cleared);

        var boxed = new Dictionary<string, object>();
        boxed["int"] = 3;
        boxed["float"] = 12.5f;
        boxed["local"] = new DateTime(639000000000000000L, DateTimeKind.Local);
        boxed["text"] = "текст";
        boxed["nothing"] = null;
        boxed["utc"] = new DateTime(1L, DateTimeKind.Utc);
        boxed["flag"] = true;
        Write("boxed_values.bin", boxed);

        var dateFirst = new Dictionary<string, object>();
        dateFirst["when"] = new DateTime(5000L, DateTimeKind.Unspecified);
        dateFirst["count"] = 5;
        Write("date_first.bin", dateFirst);

        var nested = new Dictionary<string, object>();
        var inner = new Dictionary<string, object>();
        inner["x"] = -1;
        var middle = new Dictionary<string, object>();
        middle["inner"] = inner;
        middle["same"] = "shared";
        nested["outer"] = middle;
        nested["also"] = "shared";
        for (int i = 0; i < 5; i++) nested["k" + i] = i;
        Write("nested.bin", nested);

        Write("root_int.bin", 42);
        Write("root_date.bin", new DateTime(639000000000000000L, DateTimeKind.Utc));
    }
}
