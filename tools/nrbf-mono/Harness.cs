// Writes profiles with the runtime's binary formatter and reads back any profile, printing
// its fields one per line, so the game's reader and writer can be checked against it.
//   mono Quorvalen.exe write FILE CASE [TYPES]   CASE: first-run, played, nulls, odd
//                                                TYPES: always (the default) or when-needed
//   mono Quorvalen.exe read FILE
// With "when-needed" the formatter writes member types only where a reader could not do
// without them: class records carry no member types and primitive members are written raw.
using System;
using System.Collections.Generic;
using System.IO;
using System.Runtime.Serialization.Formatters;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

public static class Harness
{
    static User Make(string which)
    {
        var u = new User();
        switch (which)
        {
            case "first-run":
                u.Language = "es";
                u.UnlockedGames = new List<string>();
                u.Scores = new List<Score>();
                u.puzzleLock = new bool[40];
                return u;
            case "played":
            {
                u.Name = "Ñandú 한국";
                u.Language = "ko";
                u.Money = 57;
                string shared = "Labyrinth";
                u.UnlockedGames = new List<string> { shared, "Racing", shared };
                u.Scores = new List<Score>();
                u.Scores.Add(new Score(shared, 1, 3));
                u.Scores.Add(new Score("TidyUp&Clean", 7, 2));
                u.Scores.Add(new Score("Memory", -4, 1));
                u.Scores.Add(new Score("Rotation", 1, 1));
                u.Scores.Add(new Score("Helicopter", 2147483647, 9));
                u.puzzleLock = new bool[40];
                u.puzzleLock[0] = true;
                u.puzzleLock[1] = true;
                u.puzzleLock[17] = true;
                u.puzzleLock[39] = true;
                u.FirstTime = false;
                u.Muted = true;
                return u;
            }
            case "nulls":
                u.Name = null;
                u.Language = null;
                u.UnlockedGames = null;
                u.Scores = new List<Score> { null, new Score(null, 0, 0), null };
                u.puzzleLock = null;
                return u;
            case "odd":
            {
                u.Language = "EN";
                u.Money = -1;
                u.UnlockedGames = new List<string>(300);
                for (int i = 0; i < 260; i++) u.UnlockedGames.Add(null);
                u.UnlockedGames.Add("");
                u.Scores = new List<Score>();
                var same = new Score("X", 5, 5);
                u.Scores.Add(same);
                u.Scores.Add(same);
                u.puzzleLock = new bool[39];
                u.puzzleLock[38] = true;
                return u;
            }
        }
        throw new ArgumentException("unknown case " + which);
    }

    static string Q(string s)
    {
        return s == null ? "null" : "\"" + s + "\"";
    }

    static string B(bool b)
    {
        return b ? "true" : "false";
    }

    static void Print(User u, TextWriter o)
    {
        o.WriteLine("Name=" + Q(u.Name));
        o.WriteLine("Language=" + Q(u.Language));
        o.WriteLine("Money=" + u.Money);
        if (u.UnlockedGames == null) o.WriteLine("UnlockedGames=null");
        else
        {
            var parts = new List<string>();
            foreach (var g in u.UnlockedGames) parts.Add(Q(g));
            o.WriteLine("UnlockedGames=[" + string.Join(",", parts) + "]");
        }
        if (u.Scores == null) o.WriteLine("Scores=null");
        else
        {
            var parts = new List<string>();
            foreach (var s in u.Scores)
                parts.Add(s == null ? "null" : "(" + Q(s.level) + "," + s.score + "," + s.counter + ")");
            o.WriteLine("Scores=[" + string.Join(",", parts) + "]");
        }
        if (u.puzzleLock == null) o.WriteLine("puzzleLock=null");
        else
        {
            var sb = new StringBuilder();
            foreach (var f in u.puzzleLock) sb.Append(f ? '1' : '0');
            o.WriteLine("puzzleLock=" + sb);
        }
        o.WriteLine("FirstTime=" + B(u.FirstTime));
        o.WriteLine("Muted=" + B(u.Muted));
    }

    public static int Main(string[] args)
    {
        var o = new StreamWriter(Console.OpenStandardOutput(), new UTF8Encoding(false));
        o.NewLine = "\n";
        try
        {
            var f = new BinaryFormatter();
            if ((args.Length == 3 || args.Length == 4) && args[0] == "write")
            {
                string types = args.Length == 4 ? args[3] : "always";
                if (types == "when-needed") f.TypeFormat = FormatterTypeStyle.TypesWhenNeeded;
                else if (types != "always") throw new ArgumentException("unknown type style " + types);
                using (var s = File.Create(args[1])) f.Serialize(s, Make(args[2]));
            }
            else if (args.Length == 2 && args[0] == "read")
            {
                object root;
                using (var s = File.OpenRead(args[1])) root = f.Deserialize(s);
                Print((User)root, o);
            }
            else
            {
                Console.Error.WriteLine("usage: Quorvalen.exe write FILE CASE [always|when-needed] | read FILE");
                return 2;
            }
        }
        catch (Exception e)
        {
            Console.Error.WriteLine(e.GetType().Name + ": " + e.Message);
            return 1;
        }
        o.Flush();
        return 0;
    }
}
